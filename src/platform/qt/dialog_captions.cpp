/*
 * Sets a window's standard buttons to the current language's captions, finding each button by its
 * object name. A window that lacks a name gets no caption for that button, and no error is raised.
 */
#include "platform/qt/dialog_captions.h"
#include "text/message_texts.h"

#include <QAbstractButton>
#include <QWidget>

namespace orvik {
namespace {

void setCaption(QWidget* window, const char* name, const std::string& caption) {
    // findChild searches every descendant, not only direct children, so the buttons may sit in
    // nested widgets.
    if (auto* button = window->findChild<QAbstractButton*>(name))
        button->setText(QString::fromStdString(caption));
}

} // namespace

void SetOkCancelCaptions(QWidget* window, const LanguageState& lang, const MessageTexts& msg) {
    setCaption(window, "Command1", Tr(lang, msg.Ok));
    setCaption(window, "Command2", Tr(lang, msg.Cancel));
}

void SetCommandOkCancelCaptions(QWidget* window, const LanguageState& lang,
                                const MessageTexts& msg) {
    setCaption(window, "CommandOK", Tr(lang, msg.Ok));
    setCaption(window, "CommandCancel", Tr(lang, msg.Cancel));
}

void SetCloseHelpCaptions(QWidget* window, const LanguageState& lang, const MessageTexts& msg) {
    setCaption(window, "CommandClose", Tr(lang, msg.Close));
    setCaption(window, "CommandHelp", Tr(lang, msg.Help));
}

} // namespace orvik
