/*
 * Builds the model and band dialog and, on OK, turns a changed model or band into a fresh
 * document. The constructor fills one combo with the current model name and the other with the
 * band labels, preselecting the current band. Command1_Click compares both choices with the model
 * state and offers to save. It then asks for confirmation that frequency data will be cleared, and
 * only then writes the new model, stores it in the working document and calls the loadNewDoc
 * callback.
 */
#include "shell/qt/frm_model_info.h"

#include "app/app_context.h"
#include "app/texts.h"
#include "codeplug/models.h"
#include "platform/qt/dialog_captions.h"
#include "platform/qt/dialog_layout.h"
#include "platform/qt/text_box_filter.h"
#include "shell/file_commands.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace orvik {

FrmModelInfo::FrmModelInfo(AppContext& ctx, std::function<void()> loadNewDoc, QWidget* parent)
    : QDialog(parent), ctx_(ctx), loadNewDoc_(std::move(loadNewDoc)) {
    setObjectName("FrmModelInfo");
    const auto& t = ctx.texts.main;
    setWindowTitle(QString::fromStdString(ctx.tr(t.ModelInfoCaption)));

    // Same order as Label1: index 0 labels the model row, index 1 the band row.
    const TextTable* labels[] = {&t.ModelLabel, &t.FrequencyLabel};
    for (std::size_t i = 0; i < Label1.size(); ++i) {
        Label1[i] = new QLabel(QString::fromStdString(ctx.tr(*labels[i])), this);
        Label1[i]->setObjectName(QString("Label1_%1").arg(i));
    }
    Combo1 = new QComboBox(this);
    Combo1->setObjectName("Combo1");
    // Only the model already in use is listed.
    Combo1->addItem(QString::fromStdString(ctx.model.ModelNameText));
    Combo2 = new QComboBox(this);
    Combo2->setObjectName("Combo2");
    for (const char* band : kBandLabels)
        Combo2->addItem(QString::fromUtf8(band));
    // If BandText matches none of kBandLabels, the first label stays selected, so OK then counts
    // as a band change.
    Combo2->setCurrentText(QString::fromStdString(ctx.model.BandText));
    for (QComboBox* combo : {Combo1, Combo2}) {
        combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        InstallEnterMovesFocus(combo);
    }

    auto* fields = new QGridLayout;
    fields->setColumnStretch(1, 1);
    fields->addWidget(Label1[0], 0, 0);
    fields->addWidget(Combo1, 0, 1);
    fields->addWidget(Label1[1], 1, 0);
    fields->addWidget(Combo2, 1, 1);
    const auto buttons =
        LayOutOkCancelDialog(this, fields, ctx.lang, ctx.texts.msg, [this] { Command1_Click(); });
    Command1 = buttons.ok;
    Command2 = buttons.cancel;
}

void FrmModelInfo::Command1_Click() {
    auto& model = ctx_.model;
    const std::string name = Combo1->currentText().toStdString();
    const std::string band = Combo2->currentText().toStdString();
    // A new band means a new document: unsaved work is offered for saving first, and
    // Cancel there keeps the band and the document as they are.
    if ((band != model.BandText || name != model.ModelNameText) && OfferToSaveChanges(ctx_)) {
        const auto answer = ctx_.services.prompter.message(
            ctx_.tr(ctx_.texts.msg.FrequencyDataCleared), Icon::Warning, Buttons::OkCancel,
            ctx_.tr(ctx_.texts.msg.Warning));
        if (answer == Answer::Ok) {
            // The flag is raised only for SetBand, storing and building the new document, and is
            // lowered afterwards; the Cancel path never touches it.
            model.QuietRangeCheck = 1;
            model.ModelNameText = name;
            // SetBand runs before StoreModelInfo so the stored model info already carries the new
            // band.
            SetBand(model, band);
            StoreModelInfo(model, ctx_.doc.working);
            loadNewDoc_();
            model.QuietRangeCheck = 0;
        }
    }
    // The dialog closes as accepted on every path: an unchanged choice, Cancel when asked to save,
    // and Cancel at the warning.
    accept();
}

} // namespace orvik
