#include "shell/qt/undo_commands.h"

#include "app/app_context.h"
#include "app/texts.h"
#include "codeplug/models.h"
#include "shell/step_name.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

namespace orvik {
namespace {

bool endsAnEntry(QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
    case QEvent::FocusIn:
        return true;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab ||
               key == Qt::Key_Backtab;
    }
    default:
        return false;
    }
}

QString named(const TextTable& caption, const TextTable& step, const LanguageState& lang) {
    return QString::fromStdString(Tr(lang, caption)).arg(QString::fromStdString(Tr(lang, step)));
}

} // namespace

UndoCommands::UndoCommands(AppContext& ctx, QAction* undo, QAction* redo,
                           std::function<void()> commitEditors,
                           std::function<void()> documentChanged, QObject* parent)
    : QObject(parent), ctx_(ctx), undo_(undo), redo_(redo),
      commitEditors_(std::move(commitEditors)), documentChanged_(std::move(documentChanged)) {
    redo_->setShortcuts({QKeySequence(QStringLiteral("Ctrl+Y")), QKeySequence::Redo});
    connect(undo_, &QAction::triggered, this, [this] { this->undo(); });
    connect(redo_, &QAction::triggered, this, [this] { this->redo(); });
    qApp->installEventFilter(this);
    refresh();
}

bool UndoCommands::eventFilter(QObject*, QEvent* event) {
    // The entry is stored while the event is handled; the check runs once it has been.
    if (!recordPending_ && endsAnEntry(event)) {
        recordPending_ = true;
        QTimer::singleShot(0, this, [this] { record(); });
    }
    return false;
}

void UndoCommands::record() {
    recordPending_ = false;
    if (during_)
        ctx_.history.nameNextStep(*during_);
    if (ctx_.history.commit(ctx_.doc,
                            [this](const DocumentState& before, const DocumentState& after) {
                                return StepName(ctx_, before, after);
                            })) {
        // Every window shows what the step left, not only the one it was made in.
        ctx_.history.announce();
        ctx_.history.absorb(ctx_.doc);
        refresh();
        documentChanged_();
    }
}

void UndoCommands::nameStepsDuring(const TextTable& name, const std::function<void()>& run) {
    record(); // what came before is a step of its own
    during_ = name;
    struct Done {
        std::optional<TextTable>& during;
        ~Done() { during.reset(); }
    } done{during_};
    run();
    record();
}

void UndoCommands::undo() {
    move(&DocumentHistory::undo);
}

void UndoCommands::redo() {
    move(&DocumentHistory::redo);
}

// What is still being typed becomes a step of its own first, so that it is what goes.
void UndoCommands::move(bool (DocumentHistory::*step)(Document&)) {
    commitEditors_();
    record();
    if ((ctx_.history.*step)(ctx_.doc)) {
        // The band may have changed with the step (a read undone): the windows redraw again
        // in the band the document now has.
        ApplyModelInfo(ctx_.model, ctx_.doc.working);
        ctx_.history.announce();
        ctx_.history.absorb(ctx_.doc);
        refresh();
        documentChanged_();
    }
}

void UndoCommands::refresh() {
    const MainTexts& t = ctx_.texts.main;
    const auto& h = ctx_.history;
    undo_->setEnabled(h.canUndo());
    redo_->setEnabled(h.canRedo());
    undo_->setText(h.canUndo() ? named(t.UndoNamed, h.undoName(), ctx_.lang)
                               : QString::fromStdString(ctx_.tr(t.mnuUndo)));
    redo_->setText(h.canRedo() ? named(t.RedoNamed, h.redoName(), ctx_.lang)
                               : QString::fromStdString(ctx_.tr(t.mnuRedo)));
}

} // namespace orvik
