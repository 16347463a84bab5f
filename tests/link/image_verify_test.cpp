/*
 * Checks the read-back comparison after a write. The first test checks which addresses are
 * compared and which area name each address gets. The second checks that CompareWrittenImage
 * reports differences only at compared addresses, in rising address order, each carrying the byte
 * the radio held.
 */
#include "link/image_verify.h"

#include <gtest/gtest.h>

namespace orvik {
namespace {

TEST(ImageVerify, WhichBytesAreComparedAndWhereTheyBelong) {
    struct Case {
        std::size_t address;
        bool compared;
        const char* area;
    };
    // The cases sit at area edges. Some skipped bytes, such as 331 and the identity bytes 416, 417
    // and 427, lie inside areas that are otherwise compared, while 422 in that same area is
    // compared.
    const Case cases[] = {
        {0, true, "unused"},
        {16, true, "channel 1"},
        {271, true, "channel 16"},
        {272, true, "channel list"},
        {295, true, "scan add list"},
        {304, true, "function setup"},
        {331, false, "function setup"}, // the radio keeps its own reset setting
        {332, true, "function setup"},
        {320, true, "scan"},
        {337, true, "key PF2"},
        {351, true, "priority channel 8"},
        {383, true, "message line 1"},
        {384, true, "message line 2"},
        {416, false, "model and band"}, // the identity the write echoes
        {417, false, "model and band"},
        {422, true, "model and band"}, // the band is the document's
        {427, false, "model and band"},
        {428, true, "unused"},
        {432, false, "unused"}, // information area and password: never written
        {511, false, "unused"},
        {512, true, "autodial memory 1"},
        {767, true, "autodial memory 16"},
        {784, true, "DTMF codes"},
        {896, true, "DTMF"},
        {921, true, "DTMF"},
        {928, false, "unused"},
    };
    for (const auto& c : cases) {
        // Streaming the address names the failing case in the message.
        EXPECT_EQ(WrittenAndKept(c.address), c.compared) << c.address;
        EXPECT_EQ(ImageAreaName(c.address), c.area) << c.address;
    }
}

TEST(ImageVerify, OnlyComparedBytesCountAsMismatches) {
    RadioImage sent{};
    RadioImage held = sent;
    // This test expects address 331, address 418 and address 460 to be left out of the comparison,
    // so the first check finds nothing.
    held[331] = 1;
    held[460] = 7;
    held[418] = 'X';
    EXPECT_TRUE(CompareWrittenImage(sent, held).empty());
    held[36] = 9;
    held[900] = 1;
    const auto found = CompareWrittenImage(sent, held);
    // Address 36 and address 900 are both compared, so both differences show up. Address 36 comes
    // first and carries the held value 9.
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].address, 36u);
    EXPECT_EQ(found[0].held, 9);
    EXPECT_EQ(found[1].address, 900u);
}

} // namespace
} // namespace orvik
