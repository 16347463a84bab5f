#include "editors/qt/frm_emg.h"

#include "app/app_context.h"
#include "codeplug/models.h"
#include "editors/qt/record_text.h"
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

enum class Control { Text, ModelList, BandList };

template <auto Field> std::string fieldText(const RadioInfo& info) {
    return (info.*Field).value();
}

struct Row {
    TextTable EmbMsgTexts::*caption;
    Control control;
    std::string (*text)(const RadioInfo&);
    bool shown;
};

constexpr Row kRows[] = {
    {&EmbMsgTexts::AreaCode, Control::Text, fieldText<&RadioInfo::InfoAreaCode>, false},
    {&EmbMsgTexts::ManufactureCode, Control::Text, fieldText<&RadioInfo::ManufactureCode>, true},
    {&EmbMsgTexts::UserCode, Control::Text, fieldText<&RadioInfo::UserCode>, true},
    {&EmbMsgTexts::RadioType, Control::ModelList, nullptr, true},
    {&EmbMsgTexts::Frequency, Control::BandList, nullptr, true},
    {&EmbMsgTexts::SerialNumber, Control::Text, fieldText<&RadioInfo::SerialNumber>, true},
    {&EmbMsgTexts::ProductedDate, Control::Text, fieldText<&RadioInfo::ProductionDate>, true},
    {&EmbMsgTexts::MaintainedDate, Control::Text, fieldText<&RadioInfo::MaintenanceDate>, false},
    {&EmbMsgTexts::Version, Control::Text, fieldText<&RadioInfo::FirmwareVersion>, true},
    {&EmbMsgTexts::Maintained, Control::Text, fieldText<&RadioInfo::MaintenanceDescription>, false},
    {&EmbMsgTexts::DealerCode, Control::Text, fieldText<&RadioInfo::DealerCode>, false},
    {&EmbMsgTexts::StockDate, Control::Text, fieldText<&RadioInfo::StockDate>, false},
    {&EmbMsgTexts::SellDate, Control::Text, fieldText<&RadioInfo::SellDate>, false},
    {&EmbMsgTexts::Seller, Control::Text, fieldText<&RadioInfo::Seller>, false},
};
static_assert(std::size(kRows) == FrmEMG::kRowCount);

QLabel* captionLabel(QWidget* window, const std::string& text, const QString& name) {
    auto* label = new QLabel(QString::fromStdString(text), window);
    label->setObjectName(name);
    return label;
}

} // namespace

FrmEMG::FrmEMG(AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
    setObjectName("FrmEMG");
    const auto& t = ctx.texts.emb;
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
    for (const char* band : kBandLabels)
        Combo2->addItem(QString::fromUtf8(band));

    auto* fields = new QFormLayout;
    fields->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    fields->setHorizontalSpacing(TwipsToPixels(kLabelGapTwips, this));
    fields->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    std::size_t textIndex = 0;
    for (std::size_t i = 0; i < kRowCount; ++i) {
        const Row& row = kRows[i];
        Label1[i] = captionLabel(this, ctx.tr(t.*row.caption), QString("Label1_%1").arg(i));
        QWidget* control = row.control == Control::ModelList  ? static_cast<QWidget*>(Combo1)
                           : row.control == Control::BandList ? static_cast<QWidget*>(Combo2)
                                                              : nullptr;
        if (!control) {
            Text1[textIndex] = new QLineEdit(this);
            Text1[textIndex]->setObjectName(QString("Text1_%1").arg(textIndex));
            control = Text1[textIndex++];
        }
        control->setEnabled(false);
        Label1[i]->setBuddy(control);
        if (row.shown) {
            fields->addRow(Label1[i], control);
        } else {
            Label1[i]->hide();
            control->hide();
        }
    }
    Label2 = captionLabel(this, ctx.tr(t.Description), "Label2");
    Label2->hide();
    const int fieldWidth = fontMetrics().horizontalAdvance(QString(kFieldCharacters, 'X')) +
                           2 * fontMetrics().height();
    Combo1->setMinimumWidth(fieldWidth);

    const auto buttons = AddCloseHelpButtons(this, ctx);
    CommandClose = buttons.close;
    CommandHelp = buttons.help;
    CommandClose->setDefault(true);
    connect(CommandClose, &QPushButton::clicked, this, &QDialog::close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addSpacing(layout->spacing());
    layout->addLayout(buttons.row);
    ReserveCaptionWidth(this, layout);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    ShowByData();
}

void FrmEMG::ShowByData() {
    const RadioInfo& info = ctx_.doc.radioInfo;
    Combo1->clear();
    Combo1->addItem(FromRecordText(ModelDisplayName(info.InfoModelCode.value())));
    Combo1->setCurrentIndex(0);
    const bool knownBand = info.InfoBand >= 0 && info.InfoBand < Combo2->count();
    Combo2->setCurrentIndex(knownBand ? info.InfoBand : 0);

    std::size_t textIndex = 0;
    for (const Row& row : kRows)
        if (row.text)
            Text1[textIndex++]->setText(FromRecordText(row.text(info)));
}

} // namespace orvik
