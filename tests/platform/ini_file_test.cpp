/*
 * Tests the ini reader and writer on files in a temporary directory. Section and key names match
 * in any case, and spaces around keys and values are trimmed. Writes change lines in place with
 * CRLF endings. A whole-file load answers as single reads would. The fixture's write helper puts
 * raw text into the file, so each test starts from known bytes.
 */
#include "platform/ini_file.h"

#include "platform/file_io.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace orvik {
namespace {

class IniFile : public ::testing::Test {
  protected:
    test::TempDir dir;
    // dir must stay declared before file, because file's initializer calls dir.path().
    std::filesystem::path file = dir.path() / "a.ini";
    void write(const std::string& text) {
        WriteFileWhole(file, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    }
};

TEST_F(IniFile, ReadsLikeTheClassicCall) {
    write("; comment\r\n[Language]\r\n  comPort =  ttyUSB0  \r\nIsFirstRun=1\r\n"
          "[Other]\r\ncomPort=wrong\r\n");
    // The key is found under [Language] though asked in another case, and the spaces around name
    // and value are dropped; [Other]'s comPort is not taken.
    EXPECT_EQ(ini::Read(file, "language", "COMPORT"), "ttyUSB0");
    EXPECT_EQ(ini::Read(file, "LANGUAGE", "isfirstrun"), "1");
    // A missing key, section or file each gives an empty string rather than failing.
    EXPECT_EQ(ini::Read(file, "language", "missing"), "");
    EXPECT_EQ(ini::Read(file, "nosection", "comPort"), "");
    EXPECT_EQ(ini::Read(dir.path() / "none.ini", "language", "comPort"), "");
    // The fourth argument caps the result like a buffer with room for a terminator: 4 gives the
    // three characters "tty".
    EXPECT_EQ(ini::Read(file, "language", "comPort", 4), "tty");
}

TEST_F(IniFile, WriteReplacesInPlaceAndKeepsTheRest) {
    write("; keep me\n[language]\nIsFirstRun=1\ncomPort=3\n\n[other]\nx=1\n");
    // An existing key is rewritten where it stands, spelled as passed. A new key goes at the end
    // of its section, before the blank line. A new section is appended at the end, and every LF
    // becomes CRLF.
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

// A settings file grown past what a read takes (pasted logs, a runaway tool) still keeps
// every key when one of ours is rewritten; one that cannot be read is left alone.
TEST_F(IniFile, WriteKeepsTheKeysOfAFileItCannotReadWhole) {
    // Comment lines are added until the text passes kTextFileLimit, so a read held to that limit
    // stops short of the end.
    std::string big = "[language]\nIsFirstRun=0\n[notes]\n";
    while (big.size() <= kTextFileLimit)
        big += "; " + std::string(100, 'x') + "\n";
    write(big);
    ASSERT_TRUE(ini::Write(file, "language", "comPort", "ttyS1"));
    // This is read back with four times the limit, so the whole rewritten file is seen.
    const auto text = ReadTextFile(file, 4 * kTextFileLimit);
    ASSERT_TRUE(text);
    EXPECT_GT(text->size(), kTextFileLimit);
    EXPECT_TRUE(text->starts_with("[language]\r\nIsFirstRun=0\r\ncomPort=ttyS1\r\n"))
        << text->substr(0, 80);

    // A directory in the file's place cannot be read; the write must fail and leave it there.
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);
    EXPECT_FALSE(ini::Write(file, "language", "comPort", "ttyS1"));
    EXPECT_TRUE(std::filesystem::is_directory(file));
}

TEST_F(IniFile, LoadedOnceReadsAsEachKeyWould) {
    // Version0=V300 comes first and wins over version0=later. The second [soft] section's keys
    // count with the first, so there are three keys. [Empty] has none.
    write("[Soft]\nVersion0=V300\nversion0=later\nVersion1=V200 \n[soft]\nVersion2=x\n[Empty]\n");
    const auto loaded = ini::Load(file);
    EXPECT_EQ(ini::KeyCount(loaded, "SOFT"), 3u);
    EXPECT_EQ(ini::KeyCount(loaded, "empty"), 0u);
    EXPECT_EQ(ini::KeyCount(loaded, "none"), 0u);
    for (const char* key : {"Version0", "VERSION1", "Version2", "Version3"})
        EXPECT_EQ(ini::Value(loaded, "soft", key), ini::Read(file, "soft", key)) << key;
    EXPECT_EQ(ini::Value(loaded, "soft", "version0"), "V300");
}

} // namespace
} // namespace orvik
