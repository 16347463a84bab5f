/*
 * Names an undo step from the fields that the document diff reports as changed. This is done once
 * per language, running the diff with the language index switched.
 */
#include "shell/step_name.h"

#include "app/app_context.h"
#include "app/texts.h"
#include "files/document_diff.h"
#include "text/fill_in.h"

#include <cctype>

namespace orvik {
namespace {

std::string nameIn(AppContext& ctx, int language, const DocumentState& before,
                   const DocumentState& after) {
    // A copy, so either language can be used for the diff without changing the one the program
    // shows.
    LanguageState lang = ctx.lang;
    lang.LanguageIndex = language;
    const DiffScope words{{{lang, ctx.services}, ctx.model, ctx.texts.chan, ctx.texts.msg},
                          ctx.slice(std::type_identity<EditorCaptions>{})};
    const auto fields =
        ChangedFields(words, {before.plug, before.companion}, {after.plug, after.companion});
    if (fields.empty()) // only what the diff does not compare: the radio information or test data
        return Tr(lang, before.factory == after.factory ? ctx.texts.emb.Caption
                                                        : ctx.texts.main.StepTestData);
    std::string name = fields.front();
    if (!name.empty())
        name.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(name.front())));
    if (fields.size() == 1)
        return name;
    // Example: three changed fields, the first "channel 3 RX", give "Channel 3 RX" and "2" filled
    // into the StepMoreFields text.
    return FillIn(Tr(lang, ctx.texts.main.StepMoreFields),
                  {name, std::to_string(fields.size() - 1)});
}

} // namespace

TextTable StepName(AppContext& ctx, const DocumentState& before, const DocumentState& after) {
    return {"", nameIn(ctx, kEnglish, before, after), nameIn(ctx, kChinese, before, after)};
}

} // namespace orvik
