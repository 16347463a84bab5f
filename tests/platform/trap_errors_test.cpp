/*
 * Checks TrapErrors, which runs a handler and returns whether it finished. When the handler
 * throws, the prompter is shown the routine's name. Standard error then gets the routine and the
 * exception's message, or "unknown exception" for a thrown value that is not a standard exception.
 * When the handler returns normally, nothing is shown or written.
 */
#include "platform/trap_errors.h"
#include "support/fakes.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace orvik {
namespace {

// The prompter gets the routine's name as it always has; standard error gets the clue too.
TEST(TrapErrors, PrompterGetsTheRoutineAndStandardErrorTheClue) {
    struct Case {
        const char* routine;
        std::function<void()> body;
        const char* written;
    };
    const Case cases[] = {
        {"FrmDTMF_Combo1_Click", [] { throw std::out_of_range("array::at: __n (which is 16)"); },
         "FrmDTMF_Combo1_Click: array::at: __n (which is 16)\n"},
        {"FrmScanInfo_Combo2_Click", [] { throw 42; },
         "FrmScanInfo_Combo2_Click: unknown exception\n"},
    };
    for (const auto& c : cases) {
        test::ScriptedPrompter prompter;
        // Standard error is captured around the call alone, so only TrapErrors' own output is
        // compared.
        testing::internal::CaptureStderr();
        const bool ran = TrapErrors(prompter, c.routine, c.body);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(ran) << c.routine;
        EXPECT_EQ(prompter.shown, std::vector<std::string>{c.routine});
        EXPECT_EQ(err, c.written);
    }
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
