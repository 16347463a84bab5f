/*
 * Checks that FileTypeNames takes type names for the program's .dat and .ted files from the loaded
 * desktop texts. It matches the extension in any case and follows the language when it changes.
 */
#include "platform/qt/file_type_names.h"

#include "support/temp_dir.h"

#include <QFileInfo>
#include <fstream>
#include <gtest/gtest.h>

namespace orvik {
namespace {

// The file dialogs name the program's files in the user's language instead of "unknown".
TEST(FileTypeNames, TheProgramsFilesAreNamedInTheCurrentLanguage) {
    test::TempDir dir;
    // Each name is written as a one-byte file, so QFileInfo looks at files that exist.
    for (const char* name : {"site.dat", "SITE.DAT", "radio.ted", "plan.csv"})
        std::ofstream(dir.path() / name) << "x";
    DesktopTexts texts;
    LoadDesktopTexts(texts);
    LanguageState lang;
    const FileTypeNames names(lang, texts);
    const auto type = [&](const char* name) {
        return names.type(QFileInfo(QString::fromStdString((dir.path() / name).string())))
            .toStdString();
    };
    EXPECT_EQ(type("site.dat"), "Orvik data file");
    EXPECT_EQ(type("SITE.DAT"), "Orvik data file");
    EXPECT_EQ(type("radio.ted"), "Orvik test data file");
    EXPECT_NE(type("plan.csv"), "Orvik data file");
    // lang is changed after names was built and still takes effect, so names reads the language at
    // each call.
    lang.LanguageIndex = kChinese;
    EXPECT_EQ(type("site.dat"), "Orvik 数据文件");
}

} // namespace
} // namespace orvik
