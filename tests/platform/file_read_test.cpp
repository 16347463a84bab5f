#include "platform/file_io.h"
#include "platform/int16_file.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace orvik {
namespace {

// A read takes the whole file up to its limit and one byte more, which is how a caller
// tells a file past the limit from one that fits, whatever the file's size against the
// read's own buffer.
TEST(FileRead, TakesTheWholeFileOrOneByteOverTheLimit) {
    test::TempDir dir;
    const auto file = dir.path() / "f.bin";
    constexpr std::size_t kLimit = 1000;
    for (const std::size_t size : {0u, 1u, 255u, 256u, 257u, 999u, 1000u, 1001u, 5000u}) {
        std::vector<uint8_t> bytes(size);
        for (std::size_t i = 0; i < size; ++i)
            bytes[i] = static_cast<uint8_t>(i * 7 + 1);
        ASSERT_TRUE(WriteFileWhole(file, bytes));
        const auto read = ReadFileBytes(file, kLimit);
        ASSERT_TRUE(read) << size;
        const std::size_t expected = std::min(size, kLimit + 1);
        EXPECT_EQ(*read, std::vector<uint8_t>(bytes.begin(), bytes.begin() + expected)) << size;
    }
    EXPECT_FALSE(ReadFileBytes(dir.path(), kLimit));
    EXPECT_FALSE(ReadFileBytes(dir.path() / "none", kLimit));
}

// The settings record is written at every exit; unchanged, the file is not replaced.
TEST(FileRead, AnUnchangedRecordIsNotWrittenAgain) {
    test::TempDir dir;
    const auto file = dir.path() / "Setting.ini";
    const auto inode = [&] {
        struct stat st {};
        return ::stat(file.c_str(), &st) == 0 ? st.st_ino : 0;
    };
    const int16_t values[] = {1, -2, 3};
    ASSERT_TRUE(WriteInt16File(file, values, 10));
    const auto first = inode();
    ASSERT_TRUE(WriteInt16File(file, values, 10));
    EXPECT_EQ(inode(), first);
    const int16_t changed[] = {1, -2, 4};
    ASSERT_TRUE(WriteInt16File(file, changed, 10));
    EXPECT_NE(inode(), first);
    int16_t back[3] = {};
    ASSERT_TRUE(ReadInt16File(file, back));
    EXPECT_EQ(back[2], 4);
}

} // namespace
} // namespace orvik
