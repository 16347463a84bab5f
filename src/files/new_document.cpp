/*
 * Starts a fresh untitled document: coded defaults and new radio info come first, then a template
 * from the Init folder overwrites them, and the final state is copied into the saved copies.
 */
#include "files/new_document.h"

#include "app/app_context.h"
#include "codeplug/defaults.h"
#include "codeplug/models.h"
#include "files/data_file.h"

namespace orvik {

void NewDocument(AppContext& ctx) {
    auto& doc = ctx.doc;
    doc.DocumentUntitled = true;
    doc.DocumentPath = "new.dat";
    ctx.chan.CurrentRow = 1;
    ctx.chan.EditColumn = 0;

    ApplyCodedDefaults(doc.working);
    const auto today = ctx.services.today();
    doc.radioInfo = NewRadioInfo(today, ctx.services.shortDate(today));
    doc.workingCompanion = CompanionSettings{};

    const auto init = ctx.folder.dir / "Init";
    // The template name joins the model code text, an underscore and the band's numeric code; when
    // that file is absent, the shared fallback in Init is loaded instead.
    const auto specific = init / (ctx.model.ModelCodeText + "_" +
                                  std::to_string(BandCodeOfLabel(ctx.model.BandText)) + ".dat");
    std::error_code ec;
    if (std::filesystem::exists(specific, ec))
        LoadTemplate(ctx, specific);
    else
        LoadFallbackTemplate(ctx, init / "RM40A_2.dat");

    // A positive voice prompt value from the template becomes 2; zero or negative stays as loaded.
    if (doc.working.Options.VoicePrompt > 0)
        doc.working.Options.VoicePrompt = 2;
    // Copying only after every change, this step included, is what makes the new document compare
    // as unchanged.
    doc.saved = doc.working;
    doc.savedCompanion = doc.workingCompanion;
    ForgetTestData(doc.factory);
}

} // namespace orvik
