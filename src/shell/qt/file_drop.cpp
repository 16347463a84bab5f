#include "shell/qt/file_drop.h"

#include "app/app_context.h"
#include "app/texts.h"
#include "shell/dropped_file.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QWidget>

namespace orvik {
namespace {

Drop dropOf(const QMimeData& data) {
    Drop drop;
    for (const QUrl& url : data.urls()) {
        if (url.isLocalFile())
            drop.files.push_back(url.toLocalFile().toStdString());
        else
            ++drop.others;
    }
    if (!data.hasUrls() && data.hasText())
        ++drop.others;
    return drop;
}

class DropFilter : public QObject {
  public:
    DropFilter(QWidget* window, AppContext& ctx, std::function<void(const std::string&)> open)
        : QObject(window), ctx_(ctx), open_(std::move(open)) {}

    // Every drop is taken, so that one the program cannot use is answered in words instead
    // of a bare "no entry" cursor.
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove:
            static_cast<QDragMoveEvent*>(event)->acceptProposedAction();
            return true;
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            drop->acceptProposedAction();
            // The questions and messages wait until the drag is over: the program the file
            // came from is not kept waiting on them.
            QTimer::singleShot(
                0, this,
                [this,
                 verdict = JudgeDrop(dropOf(*drop->mimeData()), ctx_.texts.desktop, ctx_.lang)] {
                    if (verdict.file)
                        open_(*verdict.file);
                    else
                        ctx_.services.prompter.message(verdict.refusal, Icon::Warning, Buttons::Ok);
                });
            return true;
        }
        default:
            return QObject::eventFilter(watched, event);
        }
    }

  private:
    AppContext& ctx_;
    std::function<void(const std::string&)> open_;
};

} // namespace

void AcceptDataFileDrops(QWidget* window, AppContext& ctx,
                         std::function<void(const std::string&)> open) {
    window->setAcceptDrops(true);
    window->installEventFilter(new DropFilter(window, ctx, std::move(open)));
}

} // namespace orvik
