#pragma once

class QComboBox;
class QLineEdit;
class QWidget;

namespace orvik {

// The one behaviour every free-text box shares: nothing reaches it through the clipboard
// (Ctrl+X/C/V and their Insert/Delete forms, a context menu, a middle-button paste, a
// drop), no character above 127 gets in, and Enter moves on to the next control as Tab
// would. The rules live as long as the box.
void InstallTextBoxRules(QLineEdit* box);
// The same for a list that takes typed text. Such a list hands its keys to its text box
// itself, past the box's own filters, so the rules sit on both.
void InstallTextBoxRules(QComboBox* editableList);

// For list boxes that take Enter as a move to the next control rather than as a press of
// the dialog's default button.
void InstallEnterMovesFocus(QComboBox* box);

// The next control in the tab order of `from`'s window that takes keyboard focus.
void FocusNextControl(QWidget* from);

} // namespace orvik
