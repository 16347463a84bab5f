/*
 * Tests channel row editing: inserting at a position and moving picked channels up or down
 * renumber the channels around them, and the scan priority channel keeps pointing at the channel
 * it named. Each case starts from a fresh plug with channels at positions 1, 2, 3 and 5 and the
 * priority set to 3. It runs one action, then compares the map of position to RX frequency with
 * the starting map, where only the listed positions have shifted. A second test checks that an
 * insert is refused, and the plug left unchanged, when position 16 is already used.
 */
#include "channel_fixture.h"
#include "channels/channel_rows.h"

#include <functional>
#include <map>

namespace orvik {
namespace {

using ChannelRows = test::ChannelFixture;

// Which channel (by its RX, 430 + its first number) sits at each position afterwards.
std::map<int, std::string> byPosition(const CodePlug& plug) {
    // Keyed by ChannelNumber rather than array index, so the map shows where each channel ended
    // up; the RX value tells the channels apart.
    std::map<int, std::string> out;
    for (int i = 0; i < plug.ChannelCount; ++i)
        out[plug.Channels[static_cast<std::size_t>(i)].ChannelNumber] =
            plug.Channels[static_cast<std::size_t>(i)].RxFrequency.value();
    return out;
}

TEST_F(ChannelRows, InsertAndMoveRenumberAndThePriorityChannelFollows) {
    struct Case {
        const char* what;
        std::function<bool(const ChannelScope&)> act;
        bool done;
        std::map<int, int> moved; // old position -> new position, the rest stay
        int priority;             // channel 3 was the priority channel
    } cases[] = {
        {"insert at 2",
         [](auto& c) { return InsertChannel(c, 1, 2); },
         true,
         {{2, 3}, {3, 4}, {5, 6}},
         4},
        {"insert below the last", [](auto& c) { return InsertChannel(c, 1, 6); }, true, {}, 3},
        {"move 2 and 3 up",
         [](auto& c) {
             // The picks are given as {3, 2}. The expected result moves 2 to 1 and 3 to 2, while
             // the channel at 1 drops to 3, so the picked block moves as one.
             return MoveChannels(c, 1, {3, 2}, -1);
         },
         true,
         {{1, 3}, {2, 1}, {3, 2}},
         2},
        {"move 3 down onto an empty position",
         [](auto& c) { return MoveChannels(c, 1, {3}, 1); },
         true,
         {{3, 4}},
         4},
        {"move 1 and 5 down, apart",
         [](auto& c) {
             // Two separate picks each move down one: 1 and 2 trade places, and 5 goes into the
             // empty 6. The priority channel at 3 is untouched.
             return MoveChannels(c, 1, {1, 5}, 1);
         },
         true,
         {{1, 2}, {2, 1}, {5, 6}},
         3},
        {"move 1 up: nowhere to go",
         [](auto& c) {
             // Channel 1 cannot go up, so the whole move fails and nothing moves, not even channel
             // 2.
             return MoveChannels(c, 1, {1, 2}, -1);
         },
         false,
         {},
         3},
    };
    for (const auto& c : cases) {
        // A fresh plug for each case, so no case builds on the one before.
        plug() = CodePlug{};
        addChannels({1, 2, 3, 5});
        plug().Scan.PriorityChannels[0] = 3;
        const auto before = byPosition(plug());
        EXPECT_EQ(c.act(ctx), c.done) << c.what;
        std::map<int, std::string> expected;
        for (const auto& [position, rx] : before)
            expected[c.moved.count(position) ? c.moved.at(position) : position] = rx;
        EXPECT_EQ(byPosition(plug()), expected) << c.what;
        EXPECT_EQ(plug().Scan.PriorityChannels[0], c.priority) << c.what;
    }
}

TEST_F(ChannelRows, NothingIsInsertedWhenPosition16IsTaken) {
    addChannels({1, 16});
    const CodePlug before = plug();
    // Inserting at 1 would push the channel at 16 past the last position, so nothing is done; the
    // whole plug still compares equal.
    EXPECT_FALSE(InsertChannel(ctx, 1, 1));
    EXPECT_EQ(plug(), before);
}

} // namespace
} // namespace orvik
