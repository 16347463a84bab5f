#pragma once

#include "text/text_table.h"

#include <functional>

class QBoxLayout;
class QDialog;
class QHBoxLayout;
class QLayout;
class QPushButton;
class QWidget;

namespace orvik {

struct MessageTexts;

struct OkCancelButtons {
    QPushButton* ok;
    QPushButton* cancel;
};

// An OK and a Cancel button of one width at the bottom right of `layout`: OK is the
// default button (Enter), Cancel rejects the dialog (as Esc does). The names are what the
// caption helpers look for. OK's action is the dialog's own.
OkCancelButtons AddOkCancelButtons(QDialog* dialog, QBoxLayout* layout,
                                   const char* okName = "Command1",
                                   const char* cancelName = "Command2");

// Gives buttons in a row one width, the widest caption's.
void EvenButtonWidths(QPushButton* a, QPushButton* b);

// Keeps a small dialog wide enough that its title bar shows the whole caption beside the
// window buttons. Call it once the caption is set.
void ReserveCaptionWidth(QDialog* dialog, QBoxLayout* layout);

// A label and its control on one row, the label `gapTwips` to the left of the control.
QHBoxLayout* LabelledRow(QWidget* label, QWidget* control, int gapTwips = 0);

// The frame every small OK/Cancel dialog shares: `fields` on top, then the two buttons
// with their captions in the current language, OK running `onOk`, the dialog as small as
// its content allows. Returns the buttons for the dialog's own Command1 and Command2.
OkCancelButtons LayOutOkCancelDialog(QDialog* dialog, QLayout* fields, const LanguageState& lang,
                                     const MessageTexts& msg, std::function<void()> onOk);

struct CloseHelpButtons {
    QPushButton* close;
    QPushButton* help;
    QHBoxLayout* row; // the two at the right, for the window's own layout
};

// The Close and Help buttons every editor carries, captioned in the current language, set
// into the window's own `close` and `help`; Close runs `onClose` when one is given. Help
// stays hidden: there is no help viewer on this platform.
CloseHelpButtons AddCloseHelpButtons(QWidget* window, const LanguageState& lang,
                                     const MessageTexts& msg, QPushButton*& close,
                                     QPushButton*& help, std::function<void()> onClose = {});

} // namespace orvik
