#include "editors/qt/frm_emb_msg.h"

#include "editors/editor_scope.h"
#include "editors/emb_msg_texts.h"
#include "editors/qt/record_text.h"
#include "platform/qt/dialog_layout.h"
#include "platform/qt/mdi_close.h"
#include "platform/qt/text_box_filter.h"
#include "text/message_texts.h"

#include <QBoxLayout>
#include <QFontDatabase>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace orvik {
namespace {

constexpr int kLineWidth = 32;

FixedText<kLineWidth>& messageLine(CodePlug& plug, std::size_t index) {
    return index == 0 ? plug.MessageLine1 : plug.MessageLine2;
}

// Up to the first NUL, trailing spaces included: a full line that ends in spaces is shown
// and stored back byte for byte.
QString shownLine(const FixedText<kLineWidth>& line) {
    const std::string_view raw(line.bytes.data(), line.bytes.size());
    return FromRecordText(raw.substr(0, raw.find('\0')));
}

} // namespace

FrmEmbMsg::FrmEmbMsg(const EditorScope& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {
    setObjectName("FrmEmbMsg");
    const auto& t = ctx.emb;
    setWindowTitle(QString::fromStdString(ctx.tr(t.Caption)));

    auto* fields = new QFormLayout;
    fields->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    fields->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    const TextTable* labels[] = {&t.Line1Label, &t.Line2Label};
    for (std::size_t i = 0; i < Text1.size(); ++i) {
        Label1[i] = new QLabel(QString::fromStdString(ctx.tr(*labels[i])), this);
        Label1[i]->setObjectName(QString("Label1_%1").arg(i));
        Text1[i] = new QLineEdit(this);
        Text1[i]->setObjectName(QString("Text1_%1").arg(i));
        Text1[i]->setMaxLength(kLineWidth);
        // Fixed-pitch, as on the radio's display, so that a full line always fits.
        QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        font.setPointSizeF(Text1[i]->font().pointSizeF());
        Text1[i]->setFont(font);
        const QFontMetrics metrics(font);
        Text1[i]->setMinimumWidth(metrics.horizontalAdvance(QString(kLineWidth + 1, 'M')) +
                                  metrics.height());
        InstallTextBoxRules(Text1[i]);
        // Leaving a line stores it. Each edit is stored as well, so that a save or a write
        // started from a shortcut or the toolbar, which takes no focus, sees what was typed.
        connect(Text1[i], &QLineEdit::textEdited, this, [this, i] { StoreLine(i); });
        connect(Text1[i], &QLineEdit::editingFinished, this, [this, i] { StoreLine(i); });
        fields->addRow(Label1[i], Text1[i]);
    }

    const auto buttons = AddCloseHelpButtons(this, ctx.lang, ctx.msg, CommandClose, CommandHelp,
                                             [this] { CommandClose_Click(); });
    CommandClose->setAutoDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addStretch();
    layout->addSpacing(layout->spacing());
    layout->addLayout(buttons.row);
    Text1[0]->setFocus();
    ShowLines();
    followsDocument_ = ctx_.history.subscribe([this] { ShowLines(); });
}

// The boxes lose their focus as the window goes away, after this object is no longer a
// FrmEmbMsg: they must not call back into it then. Every keystroke is already stored.
FrmEmbMsg::~FrmEmbMsg() {
    for (QLineEdit* box : Text1)
        box->disconnect(this);
}

void FrmEmbMsg::StoreLine(std::size_t index) {
    messageLine(ctx_.doc.working, index).set(ToRecordText(Text1[index]->text()));
}

void FrmEmbMsg::ShowLines() {
    for (std::size_t i = 0; i < Text1.size(); ++i) {
        const QSignalBlocker quiet(Text1[i]);
        Text1[i]->setText(shownLine(messageLine(ctx_.doc.working, i)));
        Text1[i]->setCursorPosition(0);
    }
}

void FrmEmbMsg::CommandClose_Click() {
    CloseEditorFrame(this);
}

} // namespace orvik
