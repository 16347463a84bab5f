/*
 * Checks the window title and status-bar texts of a started TestApp as the document path, port
 * setting, edit state and language index change.
 */
#include "shell/main_title.h"

#include "support/test_context.h"

#include <gtest/gtest.h>

namespace orvik {
namespace {

TEST(MainTitle, NamesModelBandAndFile) {
    test::TestApp app;
    app.start();
    auto& ctx = app.ctx;
    // An untitled document is shown as new.dat, and with no port set the port panel reads just
    // COM.
    EXPECT_EQ(MainWindowTitle(ctx), "Orvik[Orvik:400 - 480 MHz][File Name:new.dat]");
    EXPECT_EQ(PortStatusText(ctx), "COM");
    ctx.doc.DocumentPath = "/home/tech/radios/site 4.dat";
    ctx.settings.CommPort = "ttyUSB0";
    EXPECT_EQ(MainWindowTitle(ctx), "Orvik[Orvik:400 - 480 MHz][File Name:site 4.dat]");
    EXPECT_EQ(ModelStatusText(ctx), "Orvik[400 - 480 MHz]");
    EXPECT_EQ(PortStatusText(ctx), "COM ttyUSB0");
    // Index 2 switches the labels to Chinese, while the model and the file name stay as they were.
    ctx.lang.LanguageIndex = 2;
    EXPECT_EQ(MainWindowTitle(ctx), "Orvik[Orvik:400 - 480 MHz][文件名:site 4.dat]");
    EXPECT_EQ(PortStatusText(ctx), "通信口 ttyUSB0");
}

TEST(MainTitle, DocumentPanelSaysWhenChangesAreUnsaved) {
    test::TestApp app;
    app.start();
    auto& ctx = app.ctx;
    ctx.doc.DocumentPath = "/home/tech/radios/site.dat";
    EXPECT_EQ(DocumentStatusText(ctx), "site.dat");
    ctx.doc.working.MessageLine1.set("EDITED");
    EXPECT_EQ(DocumentStatusText(ctx), "site.dat: unsaved changes");
    ctx.lang.LanguageIndex = kChinese;
    EXPECT_EQ(DocumentStatusText(ctx), "site.dat：有未保存的修改");
}

} // namespace
} // namespace orvik
