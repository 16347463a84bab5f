#include "codeplug/document_history.h"

namespace orvik {

DocumentState StateOf(const Document& doc) {
    return {doc.working, doc.workingCompanion, doc.radioInfo, doc.factory};
}

void Restore(Document& doc, const DocumentState& state) {
    doc.working = state.plug;
    doc.workingCompanion = state.companion;
    doc.radioInfo = state.radioInfo;
    doc.factory = state.factory;
}

void DocumentHistory::reset(const Document& doc) {
    steps_.clear();
    position_ = 0;
    nextName_.reset();
    current_ = StateOf(doc);
}

void DocumentHistory::absorb(const Document& doc) {
    current_ = StateOf(doc);
}

bool DocumentHistory::commit(const Document& doc, const Namer& name) {
    DocumentState now = StateOf(doc);
    if (now == current_) {
        nextName_.reset();
        return false;
    }
    steps_.resize(position_);
    TextTable stepName = nextName_ ? std::move(*nextName_) : name(current_, now);
    nextName_.reset();
    steps_.push_back({std::move(stepName), std::move(current_), now});
    ++position_;
    current_ = std::move(now);
    return true;
}

bool DocumentHistory::undo(Document& doc) {
    if (!canUndo())
        return false;
    --position_;
    Restore(doc, steps_[position_].before);
    announceAndAbsorb(doc);
    return true;
}

bool DocumentHistory::redo(Document& doc) {
    if (!canRedo())
        return false;
    Restore(doc, steps_[position_].after);
    ++position_;
    announceAndAbsorb(doc);
    return true;
}

// A window that normalises what it shows does so while it redraws: that is no step.
void DocumentHistory::announceAndAbsorb(const Document& doc) {
    announce();
    absorb(doc);
}

DocumentHistory::Token DocumentHistory::subscribe(std::function<void()> onChange) {
    auto listener = std::make_shared<std::function<void()>>(std::move(onChange));
    const auto listeners = listeners_;
    const auto entry = listeners->insert(listeners->end(), listener);
    return Token(nullptr, [listeners, entry, listener](void*) {
        *listener = nullptr; // an announcement under way skips it from now on
        listeners->erase(entry);
    });
}

void DocumentHistory::announce() {
    if (announcing_) {
        announceAgain_ = true;
        return;
    }
    announcing_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{announcing_};
    // A redraw that stores (a window committing what it held) asks for another round; a
    // few rounds settle any chain of windows, and a window that always asks cannot hang us.
    for (int round = 0; round < 4; ++round) {
        announceAgain_ = false;
        // A listener may close another window, ending that one's subscription, while the
        // list is walked: walk a copy and skip whoever has left.
        const std::vector<Listener> now(listeners_->begin(), listeners_->end());
        for (const auto& listener : now)
            if (*listener)
                (*listener)();
        if (!announceAgain_)
            break;
    }
}

} // namespace orvik
