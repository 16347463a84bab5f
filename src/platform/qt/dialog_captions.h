#pragma once

class QWidget;

namespace orvik {

struct AppContext;

// The shared button captions of the current language, set on whichever of a window's
// buttons carry the agreed names; a window without them is left alone.
void SetOkCancelCaptions(QWidget* window, const AppContext& ctx);        // Command1, Command2
void SetCommandOkCancelCaptions(QWidget* window, const AppContext& ctx); // CommandOK, CommandCancel
void SetCloseHelpCaptions(QWidget* window, const AppContext& ctx); // CommandClose, CommandHelp

} // namespace orvik
