/*
 * Checks the model helpers. Display names drop trailing padding, and both RM40 codes show under
 * one name. Band labels and band codes map both ways with fallbacks, and band limits follow a
 * label. A CodePlug's model code and band code copy into a ModelState and back.
 */
#include "codeplug/models.h"

#include <gtest/gtest.h>

namespace orvik {
namespace {

TEST(Models, DisplayNames) {
    // The eight-byte code ends in a NUL and spaces, so padding is cut before matching. The
    // lowercase case shows that matching is case-sensitive.
    EXPECT_EQ(ModelDisplayName(std::string("RM40A\0  ", 8)), "Orvik");
    EXPECT_EQ(ModelDisplayName("RM40B"), "Orvik");
    EXPECT_EQ(ModelDisplayName("XYZ  "), "XYZ");
    EXPECT_EQ(ModelDisplayName("rm40a"), "rm40a");
}

TEST(Models, BandLabelsAndCodes) {
    EXPECT_EQ(BandLabelOfCode(0), "136 - 174 MHz");
    EXPECT_EQ(BandLabelOfCode(1), "200 - 260 MHz");
    EXPECT_EQ(BandLabelOfCode(2), "400 - 480 MHz");
    EXPECT_EQ(BandLabelOfCode(7), "400 - 480 MHz");
    EXPECT_EQ(BandLabelOfCode(-1), "400 - 480 MHz");
    EXPECT_EQ(BandCodeOfLabel("200 - 260 MHz"), 1);
    // With a trailing space the label matches no entry, and the lookup gives code 0, just as empty
    // text does.
    EXPECT_EQ(BandCodeOfLabel("400 - 480 MHz "), 0);
    EXPECT_EQ(BandCodeOfLabel(""), 0);
}

TEST(Models, LimitsFollowTheBand) {
    ModelState m;
    SetBand(m, "136 - 174 MHz");
    EXPECT_EQ(m.BandLow, 136);
    EXPECT_EQ(m.BandHigh, 174);
}

TEST(Models, ApplyAndStoreModelInfo) {
    ModelState m;
    CodePlug p;
    p.ModelCode.set("RM40B");
    p.BandCode = 1;
    ApplyModelInfo(m, p);
    EXPECT_EQ(m.ModelCodeText, "RM40B");
    EXPECT_EQ(m.BandText, "200 - 260 MHz");
    EXPECT_EQ(m.BandLow, 200);

    m.ModelCodeText = "XY";
    SetBand(m, "136 - 174 MHz");
    StoreModelInfo(m, p);
    // Storing pads the two-character code to five bytes, a NUL followed by spaces.
    EXPECT_EQ(std::string(p.ModelCode.bytes.begin(), p.ModelCode.bytes.end()),
              std::string("XY\0  ", 5));
    EXPECT_EQ(p.BandCode, 0);
}

} // namespace
} // namespace orvik
