#pragma once

class QBoxLayout;
class QDialog;
class QPushButton;

namespace orvik {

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

} // namespace orvik
