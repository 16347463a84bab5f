#pragma once

namespace orvik {

// What the main window may ask of any open editor window. An editor that keeps no typed
// text of its own and shows nothing that depends on the channel table needs neither.
class EditorWindow {
  public:
    virtual ~EditorWindow() = default;

    // Store whatever the user is still typing, before a command that reads or replaces the
    // document (Save, Save As, Write, Print, New, Open, Exit, a clipboard command, a close).
    virtual void CommitPendingEdit() {}

    // Channels were created or removed: refresh whatever lists or rows depend on them.
    virtual void ChannelTableChanged() {}
};

} // namespace orvik
