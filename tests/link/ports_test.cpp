/*
 * Checks NaturalPortLess, the order used for port names. Runs of digits compare by number, even
 * when they are longer than any integer type, and the text around them decides first. The
 * parameterised cases each check both directions, so the order is strict, and the sort test checks
 * it as a std::sort comparator. The last test checks PortExists, which needs an exact name, and
 * FirstPort on a list and on an empty list.
 */
#include "link/ports.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace orvik {
namespace {

struct OrderCase {
    const char* before;
    const char* after;
};

// Each OrderCase is a pair that must sort first-before-second and never the other way.
class NaturalPortPairs : public ::testing::TestWithParam<OrderCase> {};

TEST_P(NaturalPortPairs, PutsTheFirstBeforeTheSecond) {
    const auto& [before, after] = GetParam();
    EXPECT_TRUE(NaturalPortLess(before, after));
    EXPECT_FALSE(NaturalPortLess(after, before));
}

// ttyACM0 before ttyS0 and ttyS10 before ttyUSB0 show the text deciding before any number. ttyS
// before ttyS0 and ttyS1 before ttyS1a put the shorter name first. ttyS01 before ttyS1 shows that
// equal numbers are still ordered, with the longer digit run first.
INSTANTIATE_TEST_SUITE_P(
    Cases, NaturalPortPairs,
    ::testing::Values(OrderCase{"ttyS2", "ttyS10"}, OrderCase{"ttyS9", "ttyS10"},
                      OrderCase{"COM9", "COM10"}, OrderCase{"COM2", "COM100"},
                      OrderCase{"ttyS0", "ttyS1"}, OrderCase{"ttyACM0", "ttyS0"},
                      OrderCase{"ttyS10", "ttyUSB0"}, OrderCase{"ttyUSB1", "ttyUSB2"},
                      OrderCase{"ttyS1", "ttyS1a"}, OrderCase{"ttyS", "ttyS0"},
                      OrderCase{"cu.usbserial-140", "cu.usbserial-1420"},
                      // numbers longer than any integer type
                      OrderCase{"ttyS99999999999999999999", "ttyS100000000000000000000"},
                      // equal numbers: still a strict order, so sorting stays stable
                      OrderCase{"ttyS01", "ttyS1"}, OrderCase{"ttyS007", "ttyS8"}));

// std::sort needs an irreflexive comparator. The empty name is included as well.
TEST(NaturalPortOrder, IsNotLessThanItself) {
    for (const char* name : {"ttyS1", "COM10", "", "ttyUSB0"})
        EXPECT_FALSE(NaturalPortLess(name, name)) << name;
}

TEST(NaturalPortOrder, SortsAMixedList) {
    std::vector<std::string> ports{"ttyUSB1", "ttyS10",  "ttyS2", "ttyACM0",
                                   "ttyS0",   "ttyUSB0", "ttyS1"};
    std::sort(ports.begin(), ports.end(), NaturalPortLess);
    EXPECT_EQ(ports, (std::vector<std::string>{"ttyACM0", "ttyS0", "ttyS1", "ttyS2", "ttyS10",
                                               "ttyUSB0", "ttyUSB1"}));
}

TEST(Ports, AreFoundByTheirWholeName) {
    const std::vector<std::string> ports{"ttyS0", "ttyUSB0"};
    EXPECT_TRUE(PortExists(ports, "ttyUSB0"));
    EXPECT_FALSE(PortExists(ports, "ttyUSB"));
    EXPECT_FALSE(PortExists(ports, "/dev/ttyUSB0"));
    // An empty list holds no name, not even the empty one.
    EXPECT_FALSE(PortExists({}, ""));
    EXPECT_EQ(FirstPort(ports), "ttyS0");
    // On an empty list FirstPort returns an empty string.
    EXPECT_EQ(FirstPort({}), "");
}

} // namespace
} // namespace orvik
