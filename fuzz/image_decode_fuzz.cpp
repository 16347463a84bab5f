// Whatever a radio's memory holds decodes into a document the program can keep: one that
// the data-file checks accept, and that encodes without touching what a write never sends.
#include "codeplug/codeplug_layout.h"
#include "fuzz_context.h"
#include "link/radio_image.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace orvik;
    if (size < 1)
        return 0;
    RadioImage image{};
    std::copy_n(data + 1, std::min(size - 1, image.size()), image.begin());
    fuzz::FuzzApp app;
    auto& ctx = app.ctx;
    DecodeImage(image, "RM40A", data[0] % 3, ctx.doc.working, ctx.doc.workingCompanion, ctx.model);
    if (const auto defect = CodePlugDefect(ctx.doc.working))
        std::abort();
    RadioInfo info;
    DecodeRadioInfo(image, info);
    RadioImage out = image;
    EncodeImage(ctx.model, ctx.doc.working, ctx.doc.workingCompanion, out);
    if (!std::equal(out.begin() + 928, out.end(), image.begin() + 928))
        std::abort();
    return 0;
}
