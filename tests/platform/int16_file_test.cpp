#include "platform/int16_file.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace orvik {
namespace {

// The settings record is written at every exit; unchanged, the file is not replaced.
TEST(Int16File, AnUnchangedRecordIsNotWrittenAgain) {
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
