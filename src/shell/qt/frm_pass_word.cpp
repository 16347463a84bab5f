/*
 * Builds the programming password dialog and hands back what was typed. A masked line edit limited
 * to kMaxPasswordLength characters starts with the current password selected. A checkbox switches
 * the echo mode, and a notice is placed above the row when radioAsks is set. OK and Enter in the
 * box both go through Command1_Click, which stores the trimmed text before accepting. Ask runs the
 * dialog modally and returns that stored value, which stays empty when the window is cancelled or
 * closed.
 */
#include "shell/qt/frm_pass_word.h"

#include "app/app_context.h"
#include "app/texts.h"
#include "codeplug/fixed_text.h"
#include "platform/qt/dialog_captions.h"
#include "platform/qt/dialog_layout.h"
#include "platform/qt/text_box_filter.h"
#include "platform/qt/twips.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace orvik {
namespace {

constexpr int kMaxPasswordLength = 4;
// Gap between the label and the text box, handed to LabelledRow in twips.
constexpr int kLabelGapTwips = 50;

} // namespace

FrmPassWord::FrmPassWord(const AppContext& ctx, const std::string& current, bool radioAsks,
                         QWidget* parent)
    : QDialog(parent) {
    setObjectName("FrmPassWord");
    setWindowTitle(QString::fromStdString(ctx.tr(ctx.texts.main.PassWordCaption)));

    Label1 = new QLabel(QString::fromStdString(ctx.tr(ctx.texts.main.PassWordLabel)), this);
    Label1->setObjectName("Label1");
    Text1 = new QLineEdit(this);
    Text1->setObjectName("Text1");
    Text1->setMaxLength(kMaxPasswordLength);
    Text1->setEchoMode(QLineEdit::Password);
    Text1->setText(QString::fromStdString(current));
    // Selected so typing replaces the old password; with the four-character limit, appending to a
    // full password would be refused.
    Text1->selectAll();
    // Room for the four characters and the frame, whatever the font.
    Text1->setMinimumWidth(Text1->fontMetrics().horizontalAdvance(QLatin1Char('W')) * 8);
    InstallTextBoxRules(Text1);
    // Installed after the text box rules, so it sees Enter before they move the focus on.
    Text1->installEventFilter(this);
    ShowCheck = new QCheckBox(QString::fromStdString(ctx.tr(ctx.texts.main.PassWordShow)), this);
    ShowCheck->setObjectName("ShowCheck");
    connect(ShowCheck, &QCheckBox::toggled, this, [this](bool shown) {
        Text1->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
    });

    auto* fields = new QVBoxLayout;
    if (radioAsks) {
        auto* notice =
            new QLabel(QString::fromStdString(ctx.tr(ctx.texts.main.PassWordProtected)), this);
        notice->setObjectName("LabelProtected");
        notice->setWordWrap(true);
        fields->addWidget(notice);
    }
    auto* row = LabelledRow(Label1, Text1, kLabelGapTwips);
    row->addWidget(ShowCheck);
    fields->addLayout(row);
    const auto buttons =
        LayOutOkCancelDialog(this, fields, ctx.lang, ctx.texts.msg, [this] { Command1_Click(); });
    Command1 = buttons.ok;
    Command2 = buttons.cancel;
    Text1->setFocus();
}

void FrmPassWord::Command1_Click() {
    // The only place password_ is set, so it stays nullopt unless OK or Enter was used.
    password_ = FixedText<1>::trimmedFixedText(Text1->text().toStdString());
    accept();
}

bool FrmPassWord::eventFilter(QObject* watched, QEvent* event) {
    // Only Return and keypad Enter reaching Text1 are taken; returning true stops the key there so
    // no later handler acts on it.
    if (watched == Text1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Command1_Click();
            return true;
        }
    }
    // Every other event and watched object goes to QDialog's own filter.
    return QDialog::eventFilter(watched, event);
}

std::optional<std::string> FrmPassWord::Ask(const AppContext& ctx, const std::string& current,
                                            bool radioAsks, QWidget* parent) {
    FrmPassWord window(ctx, current, radioAsks, parent);
    // The exec result is not needed: an unset password_ is what tells the caller the window was
    // cancelled.
    window.exec();
    return window.password();
}

} // namespace orvik
