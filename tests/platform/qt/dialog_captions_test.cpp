/*
 * Checks that each caption helper sets only its own pair of named buttons, in the chosen language,
 * and leaves the rest untouched.
 */
#include "app/texts.h"
#include "platform/qt/dialog_captions.h"
#include "support/qt/widgets.h"
#include "support/test_context.h"

#include <QPushButton>
#include <gtest/gtest.h>

namespace orvik {
namespace {

using test::Text;

TEST(DialogCaptions, EachHelperCaptionsItsOwnPairOnly) {
    test::TestApp app{false};
    app.ctx.lang.LanguageIndex = kChinese;
    QWidget window;
    const char* names[] = {"Command1",      "Command2",     "CommandOK",
                           "CommandCancel", "CommandClose", "CommandHelp"};
    // All six buttons start as "-", so any that a helper leaves alone is easy to spot; window owns
    // and frees them.
    for (const char* name : names)
        (new QPushButton("-", &window))->setObjectName(name);
    const auto captions = [&] {
        std::vector<std::string> out;
        for (const char* name : names)
            out.push_back(Text(test::Child<QPushButton>(window, name).text()));
        return out;
    };

    // SetOkCancelCaptions captions Command1 and Command2 only; the four other buttons stay "-".
    SetOkCancelCaptions(&window, app.ctx.lang, app.ctx.texts.msg);
    EXPECT_EQ(captions(), (std::vector<std::string>{"确定(&O)", "取消(&C)", "-", "-", "-", "-"}));
    // These two calls caption CommandOK/CommandCancel and CommandClose/CommandHelp, while Command1
    // and Command2 keep their earlier captions.
    SetCommandOkCancelCaptions(&window, app.ctx.lang, app.ctx.texts.msg);
    SetCloseHelpCaptions(&window, app.ctx.lang, app.ctx.texts.msg);
    EXPECT_EQ(captions(), (std::vector<std::string>{"确定(&O)", "取消(&C)", "确定(&O)", "取消(&C)",
                                                    "关闭(&C)", "帮助(&H)"}));
}

} // namespace
} // namespace orvik
