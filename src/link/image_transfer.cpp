#include "link/image_transfer.h"

#include "link/link_scope.h"
#include "link/radio_image.h"

namespace orvik {

void EncodeWorkingIntoImage(const LinkScope& ctx) {
    EncodeImage(ctx.model, ctx.doc.working, ctx.doc.workingCompanion, ctx.link.image);
}

// A read does not touch the saved copy: what came from the radio counts as unsaved.
void DecodeImageIntoWorking(const LinkScope& ctx) {
    DecodeImage(ctx.link.image, ctx.link.RadioModel, ctx.link.RadioBand, ctx.doc.working,
                ctx.doc.workingCompanion, ctx.model);
    MergeRadioFlags(ctx.link.image, ctx.settings.RadioFlags);
}

void DecodeRadioInfoArea(const LinkScope& ctx) {
    DecodeRadioInfo(ctx.link.image, ctx.doc.radioInfo);
}

} // namespace orvik
