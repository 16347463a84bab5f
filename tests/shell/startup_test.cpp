/*
 * Tests start-up and shut-down on a TestApp's temporary installation: each test prepares or
 * removes files in the app folder, starts the app or calls StartUp directly, then checks settings,
 * document, dec table, messages and files. Stored settings are read back from the language
 * folder's mysetup.ini through the ini helpers. listPorts is replaced, so no real serial device is
 * walked. Restart tests start one app twice, with ShutDown between.
 */
#include "shell/startup.h"

#include "app/texts.h"
#include "files/data_file.h"
#include "platform/file_io.h"
#include "platform/ini_file.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

#include <clocale>
#include <functional>
#include <sys/stat.h>

namespace orvik {
namespace {

using test::TestApp;

std::filesystem::path setupIni(const TestApp& app) {
    return app.ctx.folder.language("mysetup.ini");
}

TEST(StartUp, FirstRunIsRecordedOnce) {
    TestApp app;
    app.start();
    EXPECT_TRUE(app.ctx.settings.FirstRun);
    // The first start both reports a first run and stores "0", which is why the second start on
    // the same folder reports none.
    EXPECT_EQ(ini::Read(setupIni(app), "language", "IsFirstRun"), "0");
    app.start();
    EXPECT_FALSE(app.ctx.settings.FirstRun);
}

TEST(StartUp, StoredPortIsKeptWhilePresentAndReplacedWhenGone) {
    struct Case {
        const char* stored;
        std::vector<std::string> ports;
        const char* expected;
    };
    // Traces of the choice: a still-listed ttyUSB1 is kept; a missing ttyUSB7 falls to the first
    // listed port, ttyUSB0; with nothing listed the port becomes empty; an empty stored port takes
    // the first listed. The result is also written back to the setup file.
    const Case cases[] = {
        {"ttyUSB1", {"ttyUSB0", "ttyUSB1"}, "ttyUSB1"},
        {"ttyUSB7", {"ttyUSB0", "ttyUSB1"}, "ttyUSB0"},
        {"ttyUSB7", {}, ""},
        {"", {"ttyS0"}, "ttyS0"},
    };
    for (const auto& c : cases) {
        TestApp app;
        ini::Write(setupIni(app), "language", "comPort", c.stored);
        app.ctx.services.listPorts = [&] { return c.ports; };
        app.start();
        EXPECT_EQ(app.ctx.settings.CommPort, c.expected) << c.stored;
        EXPECT_EQ(ini::Read(setupIni(app), "language", "comPort"), c.expected) << c.stored;
    }
}

// Listing the ports walks every serial device: the desktop program leaves it until a port is
// used, the command line never does it.
TEST(StartUp, PortsAreListedOnlyWhenAsked) {
    for (const auto check : {PortCheck::WhenUsed, PortCheck::Never}) {
        TestApp app;
        ini::Write(setupIni(app), "language", "comPort", "ttyUSB7");
        int listed = 0;
        app.ctx.services.listPorts = [&] {
            ++listed;
            return std::vector<std::string>{"ttyUSB0"};
        };
        // With either check, StartUp takes the stored ttyUSB7 as it is and never calls listPorts.
        StartUp(app.ctx, {}, SettingsWrites::Store, check);
        EXPECT_EQ(listed, 0);
        EXPECT_EQ(app.ctx.settings.CommPort, "ttyUSB7");
        if (check == PortCheck::Never)
            continue;
        // Only the later CheckStoredPort lists ports, once, and replaces the missing ttyUSB7 with
        // the first listed port in both the settings and the file.
        CheckStoredPort(app.ctx);
        EXPECT_EQ(listed, 1);
        EXPECT_EQ(app.ctx.settings.CommPort, "ttyUSB0");
        EXPECT_EQ(ini::Read(setupIni(app), "language", "comPort"), "ttyUSB0");
    }
}

TEST(StartUp, RadioFlagsSurviveARestart) {
    TestApp app;
    app.start();
    EXPECT_EQ(app.ctx.settings.RadioFlags, (std::array<int16_t, 3>{0, 0, 0}));
    app.ctx.settings.RadioFlags = {1, 0, 1};
    ShutDown(app.ctx);
    // The flags are written to Setting.ini at shut-down, and the test pins that file at 16 bytes.
    EXPECT_EQ(std::filesystem::file_size(app.bin() / "Setting.ini"), 16u);
    app.ctx.settings.RadioFlags = {};
    app.start();
    EXPECT_EQ(app.ctx.settings.RadioFlags, (std::array<int16_t, 3>{1, 0, 1}));
}

TEST(StartUp, ShortSettingFileGivesNoFlags) {
    TestApp app;
    // Three bytes are too few for the flags, so all three read as zero rather than taking partial
    // values.
    WriteFileWhole(app.bin() / "Setting.ini", std::vector<uint8_t>{1, 0, 1});
    app.start();
    EXPECT_EQ(app.ctx.settings.RadioFlags, (std::array<int16_t, 3>{0, 0, 0}));
}

TEST(StartUp, MissingDecTableIsReportedAndStartUpGoesOn) {
    TestApp app;
    std::filesystem::remove(app.bin() / "dec.tbl");
    app.start();
    // A missing table costs one message, and the new document is still set up.
    EXPECT_EQ(app.prompter.shown, std::vector<std::string>{"Read dec.TBL File Error!"});
    EXPECT_EQ(app.ctx.doc.DocumentPath, "new.dat");
}

// The texts are not loaded yet when the program starts, as in the real program; a damaged
// template is still reported in words.
TEST(StartUp, DamagedTemplateIsReportedInWords) {
    TestApp app;
    app.ctx.texts = Texts{};
    // A template of 100 zero bytes fails the version check; with Texts reset, the message still
    // carries words rather than an empty text.
    WriteFileWhole(app.bin() / "Init" / "RM40A_2.dat", std::vector<uint8_t>(100, 0));
    app.start();
    EXPECT_EQ(app.prompter.firstLines(), std::vector<std::string>{"file version error."});
    EXPECT_EQ(app.ctx.doc.working.ChannelCount, 0) << "the coded defaults stay";
}

// A folder or a FIFO where a settings file belongs is read as no file at all,
// and a settings file that cannot be rewritten costs nothing but the setting.
TEST(StartUp, WhatIsNoFileCountsAsAMissingOne) {
    const char* files[] = {"language/mysetup.ini", "Setting.ini",      "dec.tbl",
                           "../Version.ini",       "Init/RM40A_2.dat", "TestData.ini"};
    struct Replacement {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
    };
    const Replacement replacements[] = {
        {"directory", [](const auto& p) { std::filesystem::create_directory(p); }},
        {"FIFO", [](const auto& p) { ::mkfifo(p.c_str(), 0600); }},
    };
    for (const char* file : files) {
        TestApp missing;
        // The baseline run has the same file simply removed, and each replacement must reproduce
        // its messages and results.
        std::filesystem::remove(missing.bin() / file);
        missing.start();
        for (const auto& r : replacements) {
            TestApp app;
            const auto path = app.bin() / file;
            std::filesystem::remove(path);
            r.make(path);
            app.start();
            // ShutDown runs too, so a settings file that is a folder or FIFO is also tried as a
            // write target.
            ShutDown(app.ctx);
            EXPECT_EQ(app.prompter.shown, missing.prompter.shown) << file << " " << r.name;
            EXPECT_EQ(app.ctx.doc.working, missing.ctx.doc.working) << file << " " << r.name;
            EXPECT_EQ(app.ctx.settings.RadioFlags, missing.ctx.settings.RadioFlags) << file;
        }
    }
}

TEST(StartUp, DecTableEntries) {
    TestApp app;
    // The file holds bytes 0 to 106 in order. The expectations show entry k reading as k-1 up to
    // entry 50 and as k-1+256 from entry 51; for example, entry 83 gives 82+256 = 338.
    std::vector<uint8_t> bytes(107);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<uint8_t>(i);
    WriteFileWhole(app.bin() / "dec.tbl", bytes);
    app.start();
    EXPECT_EQ(app.ctx.dec.entries[1], 0);
    EXPECT_EQ(app.ctx.dec.entries[50], 49);
    EXPECT_EQ(app.ctx.dec.entries[51], 50 + 256);
    EXPECT_EQ(app.ctx.dec.entries[83], 82 + 256);
}

TEST(StartUp, NewDocumentIsReadyAndUnchanged) {
    TestApp app;
    app.start();
    const auto& ctx = app.ctx;
    EXPECT_TRUE(ctx.doc.DocumentUntitled);
    EXPECT_EQ(ctx.doc.working.ModelCode.value(), "RM40A");
    EXPECT_EQ(ctx.doc.working.BandCode, 2);
    EXPECT_EQ(ctx.model.BandLow, 400);
    EXPECT_TRUE(IsUnchanged(ctx.doc));
    EXPECT_EQ(ctx.tr(ctx.texts.main.mnuFileOpen), "&Open");
    EXPECT_TRUE(app.prompter.shown.empty());
}

// Numbers are formatted with "." whatever the user's locale, and the locale comes back.
TEST(StartUp, DecimalPointIsForcedForTheRunOnly) {
    // The current numeric locale is saved so it can be restored at the end, since the test
    // switches it for the whole process.
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    const char* comma = nullptr;
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "ru_RU.UTF-8"})
        if (std::setlocale(LC_NUMERIC, name)) {
            comma = name;
            break;
        }
    if (!comma)
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    TestApp app;
    app.start();
    EXPECT_STREQ(std::localeconv()->decimal_point, ".");
    ShutDown(app.ctx);
    // ShutDown puts back the comma locale that was in force before start-up.
    EXPECT_STREQ(std::localeconv()->decimal_point, ",");
    std::setlocale(LC_NUMERIC, before.c_str());
}

} // namespace
} // namespace orvik
