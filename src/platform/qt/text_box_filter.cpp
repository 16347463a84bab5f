/*
 * Installs event filters on Qt text boxes and editable lists that block clipboard keys,
 * middle-click paste, context menus and non-ASCII input, and turn Enter into a move to the next
 * focusable control. TextBoxRules screens events first and passes anything it lets through to
 * EnterMovesFocus, which consumes Enter and calls FocusNextControl. Each filter is parented to its
 * widget, so Qt deletes it with the widget.
 */
#include "platform/qt/text_box_filter.h"

#include <QComboBox>
#include <QEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace orvik {
namespace {

bool isAscii(const QString& text) {
    for (QChar c : text)
        if (c.unicode() > 127)
            return false;
    return true;
}

bool isClipboardKey(const QKeyEvent* key) {
    if (key->matches(QKeySequence::Cut) || key->matches(QKeySequence::Copy) ||
        key->matches(QKeySequence::Paste))
        return true;
    const bool ctrl = key->modifiers() & Qt::ControlModifier;
    return ctrl && (key->key() == Qt::Key_X || key->key() == Qt::Key_C || key->key() == Qt::Key_V);
}

bool isEnter(const QKeyEvent* key) {
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

class EnterMovesFocus : public QObject {
  public:
    explicit EnterMovesFocus(QWidget* box) : QObject(box) {}

  protected:
    // Returning true consumes the Enter press, so the dialog's default button never sees it; every
    // other event passes on unchanged.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !isEnter(static_cast<QKeyEvent*>(event)))
            return false;
        FocusNextControl(static_cast<QWidget*>(watched));
        return true;
    }
};

class TextBoxRules : public EnterMovesFocus {
  public:
    using EnterMovesFocus::EnterMovesFocus;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            // A key whose text has a character above 127 is swallowed; keys with empty text, such
            // as arrows, pass because empty text counts as ASCII.
            if (isClipboardKey(key) || !isAscii(key->text()))
                return true;
            break;
        }
        case QEvent::InputMethod:
            // An input-method commit goes through only when its whole committed string is ASCII.
            return !isAscii(static_cast<QInputMethodEvent*>(event)->commitString());
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            // X11 pastes the primary selection on a middle click.
            return static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton;
        case QEvent::ContextMenu:
            return true;
        default:
            break;
        }
        return EnterMovesFocus::eventFilter(watched, event);
    }
};

} // namespace

void InstallTextBoxRules(QLineEdit* box) {
    box->setContextMenuPolicy(Qt::NoContextMenu);
    box->setAcceptDrops(false);
    box->installEventFilter(new TextBoxRules(box));
}

void InstallTextBoxRules(QComboBox* editableList) {
    InstallTextBoxRules(editableList->lineEdit());
    editableList->setContextMenuPolicy(Qt::NoContextMenu);
    editableList->installEventFilter(new TextBoxRules(editableList));
}

void InstallEnterMovesFocus(QComboBox* box) {
    box->installEventFilter(new EnterMovesFocus(box));
}

void FocusNextControl(QWidget* from) {
    QWidget* window = from->window();
    // Walks the focus chain once round and stops when it is back at `from`; it skips `from`'s own
    // children, such as an editable list's line edit, so Enter really leaves the control.
    for (QWidget* w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain()) {
        if (w->window() == window && !from->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) &&
            w->isEnabled() && w->isVisibleTo(window)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

} // namespace orvik
