/*
 * Runs the program's start-up and exit steps over one shared AppContext. StartUp loads version
 * info and forces a decimal-point locale, keeping the old one for ShutDown. It then resets
 * language and model state, reads the setup INI and may check the port. The texts are loaded
 * before the first document and main window are created. Batch items and radio flags are read
 * before the window is shown. ShutDown writes the radio flags back and restores the saved locale.
 */
#include "shell/startup.h"

#include "app/app_context.h"
#include "app/texts.h"
#include "channels/batch_items.h"
#include "codeplug/factory_test_data.h"
#include "codeplug/models.h"
#include "files/new_document.h"
#include "files/versions.h"
#include "link/ports.h"
#include "platform/decimal_point.h"
#include "shell/settings_files.h"

namespace orvik {
namespace {

// Returns true only when the stored port is not among the listed ones and has been replaced by
// FirstPort's choice, so callers rewrite the setup file only then.
bool validatePort(AppContext& ctx) {
    const auto ports = ctx.services.listPorts();
    if (PortExists(ports, ctx.settings.CommPort))
        return false;
    ctx.settings.CommPort = FirstPort(ports);
    return true;
}

} // namespace

void CheckStoredPort(AppContext& ctx) {
    if (validatePort(ctx))
        WriteSetupKey(ctx.folder, "comPort", ctx.settings.CommPort);
}

void StartUp(AppContext& ctx, const StartUpWindowSteps& window, SettingsWrites writes,
             PortCheck portCheck) {
    ctx.versions = LoadVersionInfo(ctx.folder.versionRoot() / "Version.ini");
    ctx.model.QuietRangeCheck = 0;
    ctx.settings.SavedNumericLocale = ForceDecimalPoint();

    ctx.lang = LanguageState{};
    ctx.model = ModelState{};
    SetBandLimits(ctx.model);
    if (!LoadDecTable(ctx.dec, ctx.folder / "dec.tbl"))
        ctx.services.prompter.message("Read dec.TBL File Error!", Icon::None, Buttons::Ok);

    ReadSetupIni(ctx.folder, ctx.settings);
    if (portCheck == PortCheck::AtStartUp)
        validatePort(ctx);
    if (writes == SettingsWrites::Store) {
        if (ctx.settings.FirstRun)
            WriteSetupKey(ctx.folder, "IsFirstRun", "0");
        // Unchecked, the port is the one the file holds already.
        if (portCheck == PortCheck::AtStartUp)
            WriteSetupKey(ctx.folder, "comPort", ctx.settings.CommPort);
    }

    ctx.doc.factory = FactoryTestData{};
    ctx.doc.factory.TestModeEnabled = LoadTestMode(ctx.folder.dir);

    // The messages come first: the first new document may already have to report a
    // damaged template.
    LoadMainTexts(ctx.texts);
    NewDocument(ctx);
    if (window.createMainWindow)
        window.createMainWindow();
    // The loader is told whether settings files may be written, so a run with SettingsWrites::None
    // leaves its file as found.
    ctx.settings.BatchEditItems = LoadBatchItems(ctx.folder, writes == SettingsWrites::Store);
    ReadSettingFile(ctx.folder, ctx.settings);
    if (window.showMainWindow)
        window.showMainWindow();
}

void ShutDown(AppContext& ctx) {
    WriteSettingFile(ctx.folder, ctx.settings);
    RestoreDecimalPoint(ctx.settings.SavedNumericLocale);
}

} // namespace orvik
