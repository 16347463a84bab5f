#pragma once

#include "text/text_table.h"

class QWidget;

namespace orvik {

struct MessageTexts;

// The shared button captions of the current language, set on whichever of a window's
// buttons carry the agreed names; a window without them is left alone.
void SetOkCancelCaptions(QWidget* window, const LanguageState& lang,
                         const MessageTexts& msg); // Command1, Command2
void SetCommandOkCancelCaptions(QWidget* window, const LanguageState& lang,
                                const MessageTexts& msg); // CommandOK, CommandCancel
void SetCloseHelpCaptions(QWidget* window, const LanguageState& lang,
                          const MessageTexts& msg); // CommandClose, CommandHelp

} // namespace orvik
