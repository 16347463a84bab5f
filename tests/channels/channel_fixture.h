#pragma once

#include "app/app_context.h"
#include "app/texts.h"
#include "channels/channel_ops.h"
#include "support/fakes.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace orvik::test {

// A document in the 400 - 480 MHz band with the channel texts loaded.
class ChannelFixture : public ::testing::Test {
  protected:
    ScriptedPrompter prompter;
    FakeLauncher launcher;
    AppContext ctx{{}, {prompter, launcher}};

    ChannelFixture() { LoadMainTexts(ctx.texts); }

    CodePlug& plug() { return ctx.doc.working; }
    ChannelRecord& entry(int index) { return plug().Channels[static_cast<std::size_t>(index - 1)]; }

    // Channels created as a user types them, in this order, each on its own frequency.
    void addChannels(std::initializer_list<int> numbers) {
        for (int n : numbers)
            AppendChannel(ctx, n, std::to_string(430 + n) + ".00000");
    }

    std::vector<int> channelNumbers() {
        std::vector<int> out;
        for (int i = 1; i <= plug().ChannelCount; ++i)
            out.push_back(entry(i).ChannelNumber);
        return out;
    }
};

} // namespace orvik::test
