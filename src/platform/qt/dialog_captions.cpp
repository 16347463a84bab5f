#include "platform/qt/dialog_captions.h"

#include "app/app_context.h"

#include <QAbstractButton>
#include <QWidget>

namespace orvik {
namespace {

void setCaption(QWidget* window, const char* name, const std::string& caption) {
    if (auto* button = window->findChild<QAbstractButton*>(name))
        button->setText(QString::fromStdString(caption));
}

} // namespace

void SetOkCancelCaptions(QWidget* window, const AppContext& ctx) {
    setCaption(window, "Command1", ctx.tr(ctx.texts.msg.Ok));
    setCaption(window, "Command2", ctx.tr(ctx.texts.msg.Cancel));
}

void SetCommandOkCancelCaptions(QWidget* window, const AppContext& ctx) {
    setCaption(window, "CommandOK", ctx.tr(ctx.texts.msg.Ok));
    setCaption(window, "CommandCancel", ctx.tr(ctx.texts.msg.Cancel));
}

void SetCloseHelpCaptions(QWidget* window, const AppContext& ctx) {
    setCaption(window, "CommandClose", ctx.tr(ctx.texts.main.Close));
    setCaption(window, "CommandHelp", ctx.tr(ctx.texts.main.Help));
}

} // namespace orvik
