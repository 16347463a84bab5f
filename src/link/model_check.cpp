#include "link/model_check.h"

#include "codeplug/models.h"
#include "files/versions.h"
#include "link/link_scope.h"
#include "text/fill_in.h"
#include "text/message_texts.h"

namespace orvik {
namespace {

// The two model codes share one memory layout: both count as the first.
std::string normalisedModel(std::string code) {
    while (!code.empty() && (code.back() == ' ' || code.back() == '\0'))
        code.pop_back();
    while (!code.empty() && code.front() == ' ')
        code.erase(code.begin());
    return code == "RM40B" ? "RM40A" : code;
}

} // namespace

bool ModelCheckPasses(const LinkScope& ctx, bool writing) {
    auto& link = ctx.link;
    link.RadioModel = normalisedModel(link.RadioModel);
    ctx.model.ModelCodeText = normalisedModel(ctx.model.ModelCodeText);
    const bool versionsGo =
        VersionsGoTogether(ctx.versions, ctx.model.VersionText, link.RadioVersion);

    if (link.RadioModel != ctx.model.ModelCodeText) {
        ctx.services.prompter.message(ctx.tr(ctx.msg.ModelTypeWrong) + "\r\nPC is " +
                                          ModelDisplayName(ctx.model.ModelCodeText) +
                                          "\r\nRadio is " + ModelDisplayName(link.RadioModel),
                                      Icon::Warning, Buttons::Ok);
        return false;
    }
    if (!versionsGo) {
        OfferVersionSwitch(ctx, link.RadioVersion);
        return false;
    }
    if (BandCodeOfLabel(ctx.model.BandText) != link.RadioBand && writing) {
        // The question keeps its words, but only OK can answer it: the second line says
        // why nothing was written.
        const auto why = FillIn(ctx.tr(ctx.msg.BandDifferentWhy),
                                {BandLabelOfCode(link.RadioBand), ctx.model.BandText});
        ctx.services.prompter.message(ctx.tr(ctx.msg.BandDifferent) + "\r\n" + why, Icon::Warning,
                                      Buttons::Ok);
        return false;
    }
    if (writing && link.RadioKilled) {
        ctx.say(ctx.msg.RadioKilled, Icon::Warning, Buttons::Ok);
        return false;
    }
    if (writing && link.RadioStunned) {
        ctx.say(ctx.msg.RadioStunned, Icon::Warning, Buttons::Ok);
        return false;
    }
    return true;
}

} // namespace orvik
