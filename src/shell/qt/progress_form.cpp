/*
 * Builds the progress window: a caption chosen by the kind, a label with a right-aligned percent,
 * a bar and a Cancel button. setPercent updates the bar and the percent label together, and finish
 * closes the window as accepted. Cancel, Escape and the close button all go through reject, which
 * calls onCancel once and leaves the closing to finish.
 */
#include "shell/qt/progress_form.h"

#include "app/app_context.h"
#include "app/texts.h"
#include "platform/qt/dialog_layout.h"

#include <QBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>

namespace orvik {

ProgressForm::ProgressForm(const AppContext& ctx, Kind kind, QWidget* parent) : QDialog(parent) {
    setObjectName("ProgressForm");
    // Window-modal, so only the parent's window is blocked while the transfer runs.
    setWindowModality(Qt::WindowModal);
    const auto& msg = ctx.texts.msg;
    // Read and Write take captions from the message texts, Backup and Verify from the write-run
    // texts. Verify is the last branch, so any other kind gets its caption.
    const TextTable& title = kind == Kind::Read     ? msg.ReadProgressCaption
                             : kind == Kind::Write  ? msg.WriteProgressCaption
                             : kind == Kind::Backup ? ctx.texts.writeRun.BackupProgressCaption
                                                    : ctx.texts.writeRun.VerifyProgressCaption;
    setWindowTitle(QString::fromStdString(ctx.tr(title)));

    Label1 = new QLabel(QString::fromStdString(ctx.tr(msg.ProgressLabel)), this);
    Label1->setObjectName("Label1");
    LabelPercent = new QLabel(this);
    LabelPercent->setObjectName("LabelPercent");
    LabelPercent->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Wide enough for "100%" from the start, so the label never jumps.
    LabelPercent->setMinimumWidth(LabelPercent->fontMetrics().horizontalAdvance("100%"));
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName("ProgressBar1");
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setMinimumWidth(ProgressBar1->fontMetrics().averageCharWidth() * 45);

    auto* layout = new QVBoxLayout(this);
    auto* caption = new QHBoxLayout;
    caption->addWidget(Label1);
    caption->addStretch();
    caption->addWidget(LabelPercent);
    layout->addLayout(caption);
    layout->addWidget(ProgressBar1);
    CancelButton = new QPushButton(QString::fromStdString(ctx.tr(msg.Cancel)), this);
    CancelButton->setObjectName("CancelButton");
    // Not auto-default, so pressing Enter does not press Cancel.
    CancelButton->setAutoDefault(false);
    connect(CancelButton, &QPushButton::clicked, this, [this] { reject(); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CancelButton);
    layout->addLayout(buttons);
    ReserveCaptionWidth(this, layout);
    // A fixed size taken from the layout, so percent updates never resize the window.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setPercent(0);
}

void ProgressForm::setPercent(int percent) {
    // Out-of-range values are held at the ends: 130 shows as "100%" and -5 as "0%".
    percent = std::clamp(percent, 0, 100);
    ProgressBar1->setValue(percent);
    LabelPercent->setText(QString::number(percent) + QLatin1Char('%'));
}

void ProgressForm::finish() {
    // done() closes the window directly without going through reject, so it works whether or not
    // Cancel was already pressed.
    done(Accepted);
}

// Asked once; the button stays greyed until the transfer has wound down and closes this.
void ProgressForm::reject() {
    // A second request while the transfer winds down is ignored, so onCancel runs at most once per
    // window.
    if (!CancelButton->isEnabled())
        return;
    CancelButton->setEnabled(false);
    if (onCancel)
        onCancel();
}

} // namespace orvik
