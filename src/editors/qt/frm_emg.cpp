/*
 * Builds a read-only dialog that shows the radio information record. Each entry of kRadioInfoRows
 * gets a caption and a disabled control: the model and band rows get combo boxes and every other
 * row gets a line edit. Rows whose shown flag is false still get their widgets, kept hidden.
 * ShowByData fills the controls from ctx_.doc.radioInfo once here and again on each document
 * history notification.
 */
#include "editors/qt/frm_emg.h"

#include "codeplug/models.h"
#include "editors/editor_scope.h"
#include "editors/qt/record_text.h"
#include "editors/radio_info_rows.h"
#include "platform/qt/dialog_layout.h"
#include "platform/qt/twips.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

namespace orvik {
namespace {

constexpr int kLabelGapTwips = 50;
// The widest text the window shows: serial number and dates.
constexpr int kFieldCharacters = 16;

QLabel* captionLabel(QWidget* window, const std::string& text, const QString& name) {
    auto* label = new QLabel(QString::fromStdString(text), window);
    label->setObjectName(name);
    return label;
}

} // namespace

FrmEMG::FrmEMG(const EditorScope& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
    setObjectName("FrmEMG");
    const auto& t = ctx.emb;
    setWindowTitle(QString::fromStdString(ctx.tr(t.Caption)));
    // The fields are disabled only so that nothing can be changed; they are there to be
    // read, so their text keeps the normal colour on the greyed background.
    QPalette readable = palette();
    for (const auto role : {QPalette::Text, QPalette::ButtonText})
        readable.setColor(QPalette::Disabled, role, readable.color(QPalette::Active, role));
    setPalette(readable);

    Combo1 = new QComboBox(this);
    Combo1->setObjectName("Combo1");
    Combo2 = new QComboBox(this);
    Combo2->setObjectName("Combo2");
    // The band items are added only once. ShowByData just selects one of them, but clears and
    // refills Combo1 each time.
    for (const char* band : kBandLabels)
        Combo2->addItem(QString::fromUtf8(band));

    auto* fields = new QFormLayout;
    fields->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    fields->setHorizontalSpacing(TwipsToPixels(kLabelGapTwips, this));
    fields->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    // textIndex counts only line edits, because combo rows take no Text1 slot. The row table must
    // hold no more Text rows than kTextCount, and only the row count is checked below.
    std::size_t textIndex = 0;
    static_assert(kRadioInfoRowCount == kRowCount);
    for (std::size_t i = 0; i < kRowCount; ++i) {
        const RadioInfoRow& row = kRadioInfoRows[i];
        Label1[i] = captionLabel(this, ctx.tr(t.*row.caption), QString("Label1_%1").arg(i));
        using C = RadioInfoRow::Control;
        QWidget* control = row.control == C::ModelList  ? static_cast<QWidget*>(Combo1)
                           : row.control == C::BandList ? static_cast<QWidget*>(Combo2)
                                                        : nullptr;
        if (!control) {
            Text1[textIndex] = new QLineEdit(this);
            Text1[textIndex]->setObjectName(QString("Text1_%1").arg(textIndex));
            control = Text1[textIndex++];
        }
        control->setEnabled(false);
        Label1[i]->setBuddy(control);
        // Hidden rows keep their line edit so that Text1 stays in row order for ShowByData.
        if (row.shown) {
            fields->addRow(Label1[i], control);
        } else {
            Label1[i]->hide();
            control->hide();
        }
    }
    // Label2 is created and hidden but never added to the layout.
    Label2 = captionLabel(this, ctx.tr(t.Description), "Label2");
    Label2->hide();
    // For example, with an 8 px 'X' and a 16 px line height, the width is 16 × 8 + 2 × 16 = 160
    // px.
    const int fieldWidth = fontMetrics().horizontalAdvance(QString(kFieldCharacters, 'X')) +
                           2 * fontMetrics().height();
    Combo1->setMinimumWidth(fieldWidth);

    const auto buttons = AddCloseHelpButtons(this, ctx.lang, ctx.msg, CommandClose, CommandHelp,
                                             [this] { close(); });
    CommandClose->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addSpacing(layout->spacing());
    layout->addLayout(buttons.row);
    ReserveCaptionWidth(this, layout);
    // SetFixedSize pins the dialog to its layout's size hint, so it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    ShowByData();
    followsDocument_ = ctx_.history.subscribe([this] { ShowByData(); });
}

// Combo1 always ends with exactly one item, the stored model's display name, selected at index 0.
// The Text rows are walked in the same order as in the constructor, so the nth Text row fills
// Text1[n].
void FrmEMG::ShowByData() {
    const RadioInfo& info = ctx_.doc.radioInfo;
    Combo1->clear();
    Combo1->addItem(FromRecordText(ModelDisplayName(info.InfoModelCode.value())));
    Combo1->setCurrentIndex(0);
    Combo2->setCurrentIndex(RadioInfoBandIndex(info));

    std::size_t textIndex = 0;
    for (const RadioInfoRow& row : kRadioInfoRows)
        if (row.control == RadioInfoRow::Control::Text)
            Text1[textIndex++]->setText(FromRecordText(row.text(info)));
}

} // namespace orvik
