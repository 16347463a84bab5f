/*
 * Checks that FillIn puts each %n value in once, leaving markers inside inserted text and any lone
 * % as they are.
 */
#include "text/fill_in.h"

#include <gtest/gtest.h>

namespace orvik {
namespace {

TEST(FillIn, ReplacesEachMarkerOnce) {
    EXPECT_EQ(FillIn("Line %1: %2", {"7", "value %1"}), "Line 7: value %1");
    EXPECT_EQ(FillIn("%2 before %1, 100%", {"a", "b"}), "b before a, 100%");
}

} // namespace
} // namespace orvik
