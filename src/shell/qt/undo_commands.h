#pragma once

#include "text/text_table.h"

#include <QObject>
#include <functional>
#include <optional>

class QAction;

namespace orvik {

struct AppContext;
struct Document;
class DocumentHistory;

// Edit › Undo and Edit › Redo over the document's history. A step is recorded at the commit
// points of the window: after a key that ends an entry (Enter, Tab), a click, a change of
// focus, and before any command that reads the document, so typing into one box is one step
// and only what was stored counts.
class UndoCommands : public QObject {
  public:
    UndoCommands(AppContext& ctx, QAction* undo, QAction* redo, std::function<void()> commitEditors,
                 std::function<void()> documentChanged, QObject* parent);

    // A commit point: records a step when the document changed since the last one.
    void record();
    // Runs a dialog that stores as it goes (each Apply of the batch editor): every step it
    // makes takes `name`, and what it leaves unrecorded is recorded when it returns.
    void nameStepsDuring(const TextTable& name, const std::function<void()>& run);
    void undo();
    void redo();
    // The two items' captions ("Undo Channel 3 RX") and whether there is anything to do.
    void refresh();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void move(bool (DocumentHistory::*step)(Document&));

    AppContext& ctx_;
    QAction* undo_;
    QAction* redo_;
    std::function<void()> commitEditors_;
    std::function<void()> documentChanged_;
    bool recordPending_ = false;
    std::optional<TextTable> during_; // the name of every step made now
};

} // namespace orvik
