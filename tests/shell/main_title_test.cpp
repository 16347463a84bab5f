#include "shell/main_title.h"

#include "support/test_context.h"

#include <gtest/gtest.h>

namespace orvik {
namespace {

TEST(MainTitle, NamesModelBandAndFile) {
    test::TestApp app;
    app.start();
    auto& ctx = app.ctx;
    EXPECT_EQ(MainWindowTitle(ctx), "Orvik[Orvik:400 - 480 MHz][File Name:new.dat]");
    EXPECT_EQ(PortStatusText(ctx), "COM");
    ctx.doc.DocumentPath = "/home/tech/radios/site 4.dat";
    ctx.settings.CommPort = "ttyUSB0";
    EXPECT_EQ(MainWindowTitle(ctx), "Orvik[Orvik:400 - 480 MHz][File Name:site 4.dat]");
    EXPECT_EQ(ModelStatusText(ctx), "Orvik[400 - 480 MHz]");
    EXPECT_EQ(PortStatusText(ctx), "COM ttyUSB0");
    ctx.lang.LanguageIndex = 2;
    EXPECT_EQ(MainWindowTitle(ctx), "Orvik[Orvik:400 - 480 MHz][文件名:site 4.dat]");
    EXPECT_EQ(PortStatusText(ctx), "通信口 ttyUSB0");
}

} // namespace
} // namespace orvik
