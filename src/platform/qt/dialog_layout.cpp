/*
 * Builds the pieces that small dialogs share: an OK/Cancel row, buttons of equal width, a spacer
 * wide enough for the title, and label rows. LayOutOkCancelDialog joins them in a fixed order,
 * ending with a fixed size. The buttons carry object names so that the caption helpers can find
 * them. The captions go on before the widths are evened, because each width comes from a captioned
 * size hint.
 */
#include "platform/qt/dialog_layout.h"

#include "platform/qt/dialog_captions.h"
#include "platform/qt/twips.h"

#include <QBoxLayout>
#include <QDialog>
#include <QPushButton>
#include <QSpacerItem>
#include <algorithm>

namespace orvik {

OkCancelButtons AddOkCancelButtons(QDialog* dialog, QBoxLayout* layout, const char* okName,
                                   const char* cancelName) {
    // The buttons are parented to the dialog at once, so the dialog owns them even before the row
    // places them.
    auto* ok = new QPushButton(dialog);
    ok->setObjectName(okName);
    ok->setDefault(true);
    auto* cancel = new QPushButton(dialog);
    cancel->setObjectName(cancelName);
    // Only Cancel is wired here; OK's action is left to the caller.
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);

    auto* row = new QHBoxLayout;
    // The stretch takes the spare width on the left, which pushes both buttons to the right edge.
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    layout->addLayout(row);
    return {ok, cancel};
}

void EvenButtonWidths(QPushButton* a, QPushButton* b) {
    // With an OK hint of 60 px and a Cancel hint of 75 px, both buttons get a minimum of 75 px.
    const int width = std::max(a->sizeHint().width(), b->sizeHint().width());
    a->setMinimumWidth(width);
    b->setMinimumWidth(width);
}

void ReserveCaptionWidth(QDialog* dialog, QBoxLayout* layout) {
    const QFontMetrics metrics = dialog->fontMetrics();
    // The title bar's own buttons take about three squares of two text lines each.
    constexpr int kTitleButtonLines = 8;
    // A 100 px title with 15 px lines reserves 100 + 8 × 15 = 220 px.
    const int width =
        metrics.horizontalAdvance(dialog->windowTitle()) + kTitleButtonLines * metrics.height();
    // A zero-height fixed spacer raises only the layout's minimum width.
    layout->addSpacerItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Fixed));
}

QHBoxLayout* LabelledRow(QWidget* label, QWidget* control, int gapTwips) {
    auto* row = new QHBoxLayout;
    // A zero or negative gap keeps the layout's default spacing.
    if (gapTwips > 0)
        row->setSpacing(TwipsToPixels(gapTwips, control));
    row->addWidget(label);
    // Stretch 1 gives the control all the spare width, and the label keeps its hint.
    row->addWidget(control, 1);
    return row;
}

OkCancelButtons LayOutOkCancelDialog(QDialog* dialog, QLayout* fields, const LanguageState& lang,
                                     const MessageTexts& msg, std::function<void()> onOk) {
    auto* layout = new QVBoxLayout(dialog);
    layout->addLayout(fields);
    // The extra gap, as wide as the layout's spacing, doubles the room between the fields and the
    // buttons.
    layout->addSpacing(layout->spacing());
    const auto buttons = AddOkCancelButtons(dialog, layout);
    // This comes before EvenButtonWidths, since the size hints it reads depend on the caption
    // text.
    SetOkCancelCaptions(dialog, lang, msg);
    EvenButtonWidths(buttons.ok, buttons.cancel);
    QObject::connect(buttons.ok, &QPushButton::clicked, dialog, std::move(onOk));
    ReserveCaptionWidth(dialog, layout);
    // The dialog is held at its size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    return buttons;
}

CloseHelpButtons AddCloseHelpButtons(QWidget* window, const LanguageState& lang,
                                     const MessageTexts& msg, QPushButton*& close,
                                     QPushButton*& help, std::function<void()> onClose) {
    close = new QPushButton(window);
    close->setObjectName("CommandClose");
    help = new QPushButton(window);
    help->setObjectName("CommandHelp");
    // Help is captioned even though it is hidden, so showing it later needs no further step.
    help->hide();
    SetCloseHelpCaptions(window, lang, msg);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(close);
    row->addWidget(help);
    // Without onClose, Close does nothing until the caller connects it.
    if (onClose)
        QObject::connect(close, &QPushButton::clicked, window, std::move(onClose));
    // The row belongs to no layout yet; the caller must add it.
    return {close, help, row};
}

} // namespace orvik
