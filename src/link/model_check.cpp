/*
 * Decides whether the connected radio may take part in a transfer of the open document.
 * FindMismatch compares the identity the radio reported with the document's model state and names
 * the first problem it finds. MismatchReason turns that result into a text table for a group
 * write. ModelCheckPasses stores normalised model codes back into the link and the model state,
 * builds the identity from the link, and shows a prompt for any mismatch.
 */
#include "link/model_check.h"

#include "codeplug/models.h"
#include "files/versions.h"
#include "link/fleet_texts.h"
#include "link/link_scope.h"
#include "link/write_run_texts.h"
#include "text/fill_in.h"
#include "text/message_texts.h"

namespace orvik {

// Radio codes come padded, so trailing spaces and NULs go first, then leading spaces. After that
// "RM40B" is folded into "RM40A": "RM40B\0" becomes "RM40A".
std::string NormalisedModel(std::string code) {
    while (!code.empty() && (code.back() == ' ' || code.back() == '\0'))
        code.pop_back();
    while (!code.empty() && code.front() == ' ')
        code.erase(code.begin());
    return code == "RM40B" ? "RM40A" : code;
}

// The checks run in a fixed order (model, version, then for writes only band, killed, stunned),
// and only the first failure is reported.
RadioMismatch FindMismatch(const LinkScope& ctx, const packets::RadioIdentity& radio,
                           bool writing) {
    if (NormalisedModel(radio.model) != NormalisedModel(ctx.model.ModelCodeText))
        return RadioMismatch::Model;
    if (!VersionsGoTogether(ctx.versions, ctx.model.VersionText, radio.version))
        return RadioMismatch::Version;
    // A read stops here, so a killed or stunned radio, or one on another band, can still be read.
    if (!writing)
        return RadioMismatch::None;
    if (BandCodeOfLabel(ctx.model.BandText) != radio.band)
        return RadioMismatch::Band;
    if (radio.killed)
        return RadioMismatch::Killed;
    if (radio.stunned)
        return RadioMismatch::Stunned;
    return RadioMismatch::None;
}

TextTable MismatchReason(const LinkScope& ctx, RadioMismatch mismatch,
                         const packets::RadioIdentity& radio) {
    const auto& t = ctx.writeRun.fleet;
    switch (mismatch) {
    case RadioMismatch::None:
        return {};
    case RadioMismatch::Model:
        // The radio's normalised code fills the first blank and the document's code the second.
        return FilledIn(t.OtherModel, {ModelDisplayName(NormalisedModel(radio.model)),
                                       ModelDisplayName(ctx.model.ModelCodeText)});
    case RadioMismatch::Version:
        return FilledIn(t.OtherVersion,
                        {DisplayVersion(radio.version), DisplayVersion(ctx.model.VersionText)});
    case RadioMismatch::Band:
        return FilledIn(t.OtherBand, {BandLabelOfCode(radio.band), ctx.model.BandText});
    case RadioMismatch::Killed:
        return ctx.msg.RadioKilled;
    case RadioMismatch::Stunned:
        return ctx.msg.RadioStunned;
    }
    // Reached only for a value outside the listed enumerators; it gets an empty table.
    return {};
}

bool ModelCheckPasses(const LinkScope& ctx, bool writing) {
    auto& link = ctx.link;
    // Both codes are written back normalised, so anything that reads them after this check sees
    // "RM40A" for either code.
    link.RadioModel = NormalisedModel(link.RadioModel);
    ctx.model.ModelCodeText = NormalisedModel(ctx.model.ModelCodeText);
    const packets::RadioIdentity radio{link.RadioModel, link.RadioBand, link.RadioVersion,
                                       link.RadioKilled, link.RadioStunned};
    switch (FindMismatch(ctx, radio, writing)) {
    case RadioMismatch::None:
        return true;
    case RadioMismatch::Model:
        ctx.services.prompter.message(ctx.tr(ctx.msg.ModelTypeWrong) + "\r\nPC is " +
                                          ModelDisplayName(ctx.model.ModelCodeText) +
                                          "\r\nRadio is " + ModelDisplayName(link.RadioModel),
                                      Icon::Warning, Buttons::Ok);
        return false;
    case RadioMismatch::Version:
        // OfferVersionSwitch handles the version prompt itself, but the transfer stops either way.
        OfferVersionSwitch(ctx, link.RadioVersion);
        return false;
    case RadioMismatch::Band: {
        // The question keeps its words, but only OK can answer it: the second line says
        // why nothing was written.
        const auto why = FillIn(ctx.tr(ctx.msg.BandDifferentWhy),
                                {BandLabelOfCode(link.RadioBand), ctx.model.BandText});
        ctx.services.prompter.message(ctx.tr(ctx.msg.BandDifferent) + "\r\n" + why, Icon::Warning,
                                      Buttons::Ok);
        return false;
    }
    case RadioMismatch::Killed:
        // Killed and Stunned come from FindMismatch only when writing.
        ctx.say(ctx.msg.RadioKilled, Icon::Warning, Buttons::Ok);
        return false;
    case RadioMismatch::Stunned:
        ctx.say(ctx.msg.RadioStunned, Icon::Warning, Buttons::Ok);
        return false;
    }
    return false;
}

} // namespace orvik
