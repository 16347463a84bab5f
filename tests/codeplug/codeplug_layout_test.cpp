#include "codeplug/codeplug_layout.h"

#include <gtest/gtest.h>

namespace orvik {
namespace {

TEST(CodePlugLayout, EmptyRecordRoundTrips) {
    CodePlug plug;
    plug.ModelCode.set("RM40A");
    const auto bytes = SerializeCodePlug(plug);
    EXPECT_EQ(bytes.size(), 2019u);
    EXPECT_EQ(DeserializeCodePlug(bytes), plug);
}

} // namespace
} // namespace orvik
