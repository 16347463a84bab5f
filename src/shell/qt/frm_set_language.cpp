/*
 * Lets the user pick the interface language and passes the choice to ChooseLanguage. English is
 * always listed, and Chinese only when the start language is not English. Each name is shown in
 * the current language.
 */
#include "shell/qt/frm_set_language.h"

#include "app/app_context.h"
#include "app/texts.h"
#include "platform/qt/dialog_captions.h"
#include "platform/qt/dialog_layout.h"
#include "platform/qt/text_box_filter.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace orvik {
namespace {

// Used both for the combo entries and for the names compared on OK, so the two always match.
QString nameOf(const AppContext& ctx, int language) {
    return QString::fromStdString(LanguageName(ctx.texts.main, language, ctx.lang.LanguageIndex));
}

} // namespace

FrmSetLanguage::FrmSetLanguage(AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
    setObjectName("FrmSetLanguage");
    const auto& t = ctx.texts.main;
    setWindowTitle(QString::fromStdString(ctx.tr(t.SetLanguageCaption)));

    Label1 = new QLabel(QString::fromStdString(ctx.tr(t.LanguageSelectLabel)), this);
    Label1->setObjectName("Label1");
    Combo1 = new QComboBox(this);
    Combo1->setObjectName("Combo1");
    Combo1->addItem(nameOf(ctx, kEnglish));
    if (ctx.lang.StartLanguage != kEnglish)
        Combo1->addItem(nameOf(ctx, kChinese));
    // If the current language's name is not listed, the first entry, English, stays selected.
    Combo1->setCurrentText(nameOf(ctx, ctx.lang.LanguageIndex));
    Combo1->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    InstallEnterMovesFocus(Combo1);

    const auto buttons = LayOutOkCancelDialog(this, LabelledRow(Label1, Combo1), ctx.lang,
                                              ctx.texts.msg, [this] { Command1_Click(); });
    Command1 = buttons.ok;
    Command2 = buttons.cancel;
}

void FrmSetLanguage::Command1_Click() {
    const QString chosen = Combo1->currentText();
    // The chosen text is mapped back through the same names; any other text gives 0, and then the
    // language is left unchanged.
    const int next = chosen == nameOf(ctx_, kEnglish)   ? kEnglish
                     : chosen == nameOf(ctx_, kChinese) ? kChinese
                                                        : 0;
    if (next != 0)
        ChooseLanguage(ctx_.lang, next);
    accept();
}

} // namespace orvik
