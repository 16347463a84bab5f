#include "platform/ini_file.h"

#include "platform/file_io.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace orvik {
namespace {

class IniFile : public ::testing::Test {
  protected:
    test::TempDir dir;
    std::filesystem::path file = dir.path() / "a.ini";
    void write(const std::string& text) {
        WriteFileWhole(file,
                       std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    }
};

TEST_F(IniFile, ReadsLikeTheClassicCall) {
    write("; comment\r\n[Language]\r\n  comPort =  ttyUSB0  \r\nIsFirstRun=1\r\n"
          "[Other]\r\ncomPort=wrong\r\n");
    EXPECT_EQ(ini::Read(file, "language", "COMPORT"), "ttyUSB0");
    EXPECT_EQ(ini::Read(file, "LANGUAGE", "isfirstrun"), "1");
    EXPECT_EQ(ini::Read(file, "language", "missing"), "");
    EXPECT_EQ(ini::Read(file, "nosection", "comPort"), "");
    EXPECT_EQ(ini::Read(dir.path() / "none.ini", "language", "comPort"), "");
    EXPECT_EQ(ini::Read(file, "language", "comPort", 4), "tty");
}

TEST_F(IniFile, WriteReplacesInPlaceAndKeepsTheRest) {
    write("; keep me\n[language]\nIsFirstRun=1\ncomPort=3\n\n[other]\nx=1\n");
    ASSERT_TRUE(ini::Write(file, "LANGUAGE", "ISFIRSTRUN", "0"));
    ASSERT_TRUE(ini::Write(file, "language", "newKey", "v"));
    ASSERT_TRUE(ini::Write(file, "fresh", "k", "w"));
    EXPECT_EQ(*ReadTextFile(file), "; keep me\r\n[language]\r\nISFIRSTRUN=0\r\ncomPort=3\r\n"
                                   "newKey=v\r\n\r\n[other]\r\nx=1\r\n[fresh]\r\nk=w\r\n");
    EXPECT_EQ(ini::Read(file, "language", "isfirstrun"), "0");
}

TEST_F(IniFile, WriteCreatesAMissingFile) {
    ASSERT_TRUE(ini::Write(file, "language", "comPort", "ttyS1"));
    EXPECT_EQ(ini::Read(file, "language", "comPort"), "ttyS1");
}

} // namespace
} // namespace orvik
