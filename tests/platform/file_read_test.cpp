#include "platform/file_io.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace orvik
