/*
 * Builds the Function Setup report section from the working code plug and its companion record.
 * Rows follow the window's order, with one or two caption-value pairs each. List settings print
 * through OptValueText in the report language, and check settings print as On/Off texts.
 */
#include "print/function_section.h"

#include "editors/opt_features_values.h"
#include "print/print_scope.h"
#include "print/print_texts.h"
#include "print/section_rows.h"

namespace orvik {

ReportSection FunctionSection(const PrintScope& ctx) {
    const OptFeaturesTexts& t = ctx.opt;
    const CodePlug& plug = ctx.doc.working;
    const OptionalFeatures& o = plug.Options;
    auto caption = [&](auto control) { return ctx.tr(Caption(t, control)); };
    auto list = [&](OptList l) { return OptValueText(l, OptListValue(l, plug), t, ctx.lang); };
    auto onOff = [&](int value) { return ctx.tr(OnOffText(ctx.print, value)); };
    // Ticked means AlertAllowed 0, so the lock reads the stored value the other way round.
    const int alertLocked = 1 - ctx.doc.workingCompanion.AlertAllowed;

    ReportSection s{ctx.tr(ctx.print.FunctionHeading), {}};
    auto add = [&](ReportBlock block) { s.blocks.push_back(std::move(block)); };
    // Puts two list settings side by side on one row.
    auto twoLists = [&](OptList left, OptList right) {
        add(Row(caption(left), list(left), caption(right), list(right)));
    };
    // Captions too long for the value's usual place have it further right, just clear of
    // the longest of them.
    constexpr double kFarValueX = 0.57;
    // Used only for the two squelch-tail settings, whose captions would run into the usual value
    // column.
    auto valueFarRight = [&](OptList l) {
        add(Row({{kLabelX, caption(l)}, {kFarValueX, list(l)}}));
    };
    twoLists(OptList::TimeOutTimer, OptList::TotWarningTime);
    twoLists(OptList::SquelchLevel, OptList::VoicePrompt);
    twoLists(OptList::CallResponse, OptList::MicNoiseReduction);
    add(Row(caption(OptList::BatterySave), list(OptList::BatterySave)));
    // alertLocked is 1 - AlertAllowed: a stored 0 prints On and a stored 1 prints Off; a stored 2
    // gives -1 and prints the empty text.
    add(Row(caption(OptCheck::AlertLocked), onOff(alertLocked)));
    add(Row(caption(OptCheck::BandExtension), onOff(ctx.doc.workingCompanion.BandExtension)));
    add(Row(caption(OptCheck::ResetAllowed), onOff(o.ResetAllowed)));
    valueFarRight(OptList::TailEliminationType);
    valueFarRight(OptList::SquelchTailNoSignalling);
    add(Row(caption(OptCheck::VoxFunction), onOff(o.VoxFunction)));
    twoLists(OptList::VoxLevel, OptList::VoxDelayTime);
    add(Row(caption(OptCheck::CancelOperation), onOff(o.CancelOperation),
            caption(OptCheck::VoxProceedTone), onOff(o.VoxProceedTone)));
    return s;
}

} // namespace orvik
