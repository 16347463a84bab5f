#include "platform/trap_errors.h"
#include "support/fakes.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace orvik {
namespace {

TEST(TrapErrors, PrompterGetsTheRoutineAndStandardErrorTheClue) {
    test::ScriptedPrompter prompter;
    testing::internal::CaptureStderr();
    const bool ran = TrapErrors(prompter, "FrmDTMF_Combo1_Click",
                                [] { throw std::out_of_range("array::at: __n (which is 16)"); });
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(ran);
    EXPECT_EQ(prompter.shown, std::vector<std::string>{"FrmDTMF_Combo1_Click"});
    EXPECT_EQ(err, "FrmDTMF_Combo1_Click: array::at: __n (which is 16)\n");
}

TEST(TrapErrors, AnUnknownExceptionIsNamedAsSuch) {
    test::ScriptedPrompter prompter;
    testing::internal::CaptureStderr();
    const bool ran = TrapErrors(prompter, "FrmScanInfo_Combo2_Click", [] { throw 42; });
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(ran);
    EXPECT_EQ(prompter.shown, std::vector<std::string>{"FrmScanInfo_Combo2_Click"});
    EXPECT_EQ(err, "FrmScanInfo_Combo2_Click: unknown exception\n");
}

TEST(TrapErrors, AHandlerThatSucceedsShowsAndWritesNothing) {
    test::ScriptedPrompter prompter;
    int calls = 0;
    testing::internal::CaptureStderr();
    const bool ran = TrapErrors(prompter, "FrmKeyAssignm_SetShowData", [&] { ++calls; });
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(ran);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(prompter.shown.empty());
    EXPECT_TRUE(err.empty());
}

} // namespace
} // namespace orvik
