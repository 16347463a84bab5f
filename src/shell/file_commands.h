#pragma once

#include <functional>
#include <string>

namespace orvik {

struct AppContext;

// The File menu's decisions, apart from any window: what to ask, and when the document
// changes. The window passes what it must do around them.

// File New with its questions: the offer to save a modified document, then whether to clear
// everything; true when the user agreed (the window then starts anew).
bool ConfirmNewDocument(AppContext& ctx);

// Offers to save a modified document. False when the user cancelled, or chose to save and
// the save did not happen: then nothing else may replace the document.
bool OfferToSaveChanges(AppContext& ctx);

// File Open: the modified question, the open dialog (starting in `startFolder`), then the
// open itself. `closeWindows` runs once a file was chosen, `show` once it is loaded. True
// when a file was opened.
bool FileOpen(AppContext& ctx, const std::function<void()>& closeWindows,
              const std::function<void()>& show, const std::string& startFolder = {});

// File Open with the file already chosen: the same question and checks, no dialog.
bool OpenNamedFile(AppContext& ctx, const std::string& path,
                   const std::function<void()>& closeWindows, const std::function<void()>& show);

// File Save: Save As while untitled, else the overwrite question, then the save.
bool FileSave(AppContext& ctx);

// File Exit: true when the program may end.
bool MayExit(AppContext& ctx);

} // namespace orvik
