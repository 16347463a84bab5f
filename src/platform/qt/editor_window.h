#pragma once

class QString;
class QWidget;

namespace orvik {

// What the main window may ask of any open editor window. An editor that keeps no typed
// text of its own needs nothing of it.
class EditorWindow {
  public:
    virtual ~EditorWindow() = default;

    // Store whatever the user is still typing, before a command that reads or replaces the
    // document (Save, Save As, Write, Print, New, Open, Exit, a clipboard command, a close).
    virtual void CommitPendingEdit() {}
};

// What an editor window may ask of the window that hosts it. Without a host (a window
// shown on its own, in a test) the requests go nowhere.
class EditorHost {
  public:
    virtual ~EditorHost() = default;

    // Focuses the open editor of that name, or opens it.
    virtual void OpenEditorWindow(const QString& name) = 0;
    // A passing word in the status bar: what happened to an entry.
    virtual void ShowStatus(const QString& text) = 0;
};

// The host of the window `widget` sits in, or nullptr.
EditorHost* HostOf(QWidget* widget);

} // namespace orvik
