/*
 * Tests UserProgramFolder, which gives a user a program folder under their home built from an
 * installed one, and ProgramFolderIsWritable, which tells when the installed folder can be used
 * directly.
 */
#include "shell/user_program_folder.h"

#include "platform/file_io.h"
#include "platform/ini_file.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace orvik {
namespace {

namespace fs = std::filesystem;

// An installation as the package lays it out: the program folder and Version.ini above it.
TEST(UserProgramFolder, SettingsAreTheUsersAndEverythingElseIsTheInstallations) {
    test::TestApp installed;
    test::TempDir home;
    const auto dir = UserProgramFolder(installed.bin(), home.path());
    EXPECT_EQ(dir, home.path() / "bin");

    const auto setup = dir / "language" / "mysetup.ini";
    // The setup file is a real file belonging to the user, so writing it leaves the installation's
    // copy unchanged.
    EXPECT_FALSE(fs::is_symlink(setup));
    ini::Write(setup, "language", "comPort", "ttyUSB3");
    EXPECT_EQ(ini::Read(installed.bin() / "language" / "mysetup.ini", "language", "comPort"), "")
        << "the installation is never written";
    const std::pair<fs::path, fs::path> shared[] = {
        {dir / "language" / "english.ini", installed.bin() / "language" / "english.ini"},
        {dir / "Init" / "RM40A_2.dat", installed.bin() / "Init" / "RM40A_2.dat"},
        {dir / "dec.tbl", installed.bin() / "dec.tbl"},
        {home.path() / "Version.ini", installed.root.path() / "Version.ini"},
    };
    // Shared files appear in the user's folder as the installation's own files, with Version.ini
    // one level above bin.
    for (const auto& [seen, file] : shared)
        EXPECT_TRUE(fs::exists(seen) && fs::equivalent(seen, file)) << seen;

    // A second start keeps the user's settings and sees what an update added.
    WriteFileWhole(installed.bin() / "added.ini", std::vector<uint8_t>{'x'});
    // Calling it again on the same home keeps the written comPort and picks up a file added to the
    // installation since.
    UserProgramFolder(installed.bin(), home.path());
    EXPECT_EQ(ini::Read(setup, "language", "comPort"), "ttyUSB3");
    EXPECT_TRUE(fs::exists(dir / "added.ini"));
}

TEST(UserProgramFolder, AWritableFolderIsUsedAsItIs) {
    test::TestApp app;
    EXPECT_TRUE(ProgramFolderIsWritable(app.bin()));
    EXPECT_FALSE(ProgramFolderIsWritable(app.bin() / "no-such-folder"));
}

} // namespace
} // namespace orvik
