#include "testdata/test_data.h"

#include "files/data_file.h"
#include "platform/file_io.h"
#include "support/plug_files.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

#include <cstring>

namespace orvik {
namespace {

TEST(FactoryTestMode, MarkerFileDecides) {
    const std::pair<const char*, bool> cases[] = {
        {nullptr, false},
        {"ORVIK FACTORY TEST MODE ENABLED", true},
        {"ORVIK FACTORY TEST MODE ENABLED   \r\n", true},
        {"orvik factory test mode enabled", false},
        {"ORVIK FACTORY TEST MODE", false},
        {"", false},
    };
    for (const auto& [text, enabled] : cases) {
        test::TempDir dir;
        if (text)
            test::WriteBytes(dir.path() / "TestData.ini",
                             std::vector<uint8_t>(text, text + std::strlen(text)));
        EXPECT_EQ(LoadTestMode(dir.path()), enabled) << (text ? text : "no file");
    }
}

TEST(FactoryTestMode, DataFilesCarryTheirTestDataInTestMode) {
    test::TestApp app;
    auto& f = app.ctx.doc.factory;
    f.TestModeEnabled = true;
    f.TestData = {1, 2, 3, 1000, 5, 6, 7, 8, 513, 10, 11, 12, 13, 14, 0, 0};
    app.ctx.doc.working = test::SamplePlug();
    const auto file = app.root.path() / "abc.dat";
    ASSERT_TRUE(SaveDocument(app.ctx, file));
    EXPECT_EQ(std::filesystem::file_size(app.root.path() / "abc.ted"), 32u);
    EXPECT_TRUE(IsUnchanged(app.ctx.doc));
    f.TestData[0] = 99;
    EXPECT_FALSE(IsUnchanged(app.ctx.doc)) << "a test-data change counts in test mode";

    const auto saved = f.SavedTestData;
    f.TestData = {};
    ASSERT_TRUE(OpenDocument(app.ctx, file));
    EXPECT_EQ(f.TestData, saved);

    f.TestModeEnabled = false;
    f.TestData[0] = 42;
    EXPECT_TRUE(IsUnchanged(app.ctx.doc)) << "outside test mode it is not compared";
}

} // namespace
} // namespace orvik
