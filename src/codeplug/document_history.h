#pragma once

#include "codeplug/document.h"
#include "text/text_table.h"

#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <vector>

namespace orvik {

// Everything a user step can change: the working copy with its companion settings, the radio
// information and the factory test data. A few kilobytes, so a step keeps a whole copy.
struct DocumentState {
    CodePlug plug;
    CompanionSettings companion;
    RadioInfo radioInfo;
    FactoryTestData factory;
    bool operator==(const DocumentState&) const = default;
};

DocumentState StateOf(const Document& doc);
void Restore(Document& doc, const DocumentState& state);

// The undo and redo history of the one open document, and the one announcement that it
// changed. A step is recorded when the document is found changed at a commit point (the end
// of whatever the user did), so every way of storing a value is covered without each one
// recording itself, and showing a window that stores nothing makes no step.
class DocumentHistory {
  public:
    // A fresh history on `doc` as it stands: start-up, New, Open.
    void reset(const Document& doc);
    // The document changed by itself (a window's normalisation on show): the history takes
    // the new state as its own, without a step.
    void absorb(const Document& doc);

    // The name the next recorded step takes, in place of the one `commit` works out.
    void nameNextStep(TextTable name) { nextName_ = std::move(name); }
    // Records a step when `doc` differs from the state at the last commit; `name` is asked
    // for only then, with the states before and after. Returns whether a step was recorded.
    using Namer = std::function<TextTable(const DocumentState& before, const DocumentState& after)>;
    bool commit(const Document& doc, const Namer& name);

    bool canUndo() const { return position_ > 0; }
    bool canRedo() const { return position_ < steps_.size(); }
    const TextTable& undoName() const { return steps_[position_ - 1].name; }
    const TextTable& redoName() const { return steps_[position_].name; }
    // Each puts the document back as it stood on the other side of one step and announces
    // the change; false when there is nothing to undo or redo.
    bool undo(Document& doc);
    bool redo(Document& doc);

    // Whoever shows the document subscribes; the subscription ends when its token is
    // destroyed, so a closed window is never called.
    using Token = std::shared_ptr<void>;
    [[nodiscard]] Token subscribe(std::function<void()> onChange);
    // The document, or the channel windows' place in it, changed: every subscriber redraws.
    // An announcement made while one is under way is folded into it as one more round.
    void announce();

  private:
    void announceAndAbsorb(const Document& doc);

    struct Step {
        TextTable name;
        DocumentState before;
        DocumentState after;
    };
    std::vector<Step> steps_;
    std::size_t position_ = 0; // steps_[0, position_) are done
    DocumentState current_;
    std::optional<TextTable> nextName_;
    using Listener = std::shared_ptr<std::function<void()>>;
    std::shared_ptr<std::list<Listener>> listeners_ = std::make_shared<std::list<Listener>>();
    bool announcing_ = false;
    bool announceAgain_ = false;
};

} // namespace orvik
