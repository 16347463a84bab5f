/*
 * Shows the four side-key functions of the working code plug, one combo box per key, each offering
 * the same list of entries, so a position means the same key code in every box. SetShowData first
 * applies the alert lock, then selects each key's position and writes back the code at that
 * position. Combo1_Click turns a user's choice into a code through KeyCodeChosen, which also sees
 * the companion settings, and stores it. The window redraws itself on each document history event.
 * ShowDataInOpenWindows lets other editors redraw every key window open on the same document.
 */
#include "editors/qt/frm_key_assignm.h"

#include "editors/editor_scope.h"
#include "editors/key_functions.h"
#include "platform/qt/dialog_layout.h"
#include "platform/qt/mdi_close.h"
#include "platform/qt/table_text.h"
#include "platform/qt/text_box_filter.h"
#include "platform/qt/twips.h"
#include "platform/trap_errors.h"

#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

namespace orvik {
namespace {

constexpr int kLabelGapTwips = 100;

} // namespace

FrmKeyAssignm::FrmKeyAssignm(const EditorScope& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {
    setObjectName("FrmKeyAssignm");
    setWindowTitle(q(ctx.tr(ctx.keys.Caption)));

    auto* fields = new QFormLayout;
    fields->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    fields->setHorizontalSpacing(TwipsToPixels(kLabelGapTwips, this));
    fields->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    // Read once and shared by all four boxes, so KeyShownPosition and KeyCodeAt hold for each of
    // them.
    const auto entries = KeyListEntries(ctx.keys, ctx.lang);
    for (std::size_t k = 0; k < Combo1.size(); ++k) {
        Combo1[k] = new QComboBox(this);
        Combo1[k]->setObjectName(QString("Combo1_%1").arg(k));
        for (const auto& entry : entries)
            Combo1[k]->addItem(q(entry));
        InstallEnterMovesFocus(Combo1[k]);
        Label1[k] = new QLabel(QString::fromLatin1(kKeyLabels[k]), this);
        Label1[k]->setObjectName(QString("Label1_%1").arg(k));
        Label1[k]->setBuddy(Combo1[k]);
        fields->addRow(Label1[k], Combo1[k]);
        // `activated` comes only from a user's choice, never from setCurrentIndex, so filling the
        // boxes stores nothing through this path.
        connect(Combo1[k], &QComboBox::activated, this,
                [this, k](int position) { Combo1_Click(k, position); });
    }

    const auto buttons = AddCloseHelpButtons(this, ctx.lang, ctx.msg, CommandClose, CommandHelp,
                                             [this] { CloseEditorFrame(this); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addStretch();
    layout->addSpacing(layout->spacing());
    layout->addLayout(buttons.row);

    SetShowData();
    Combo1[0]->setFocus();
    followsDocument_ = ctx_.history.subscribe([this] { SetShowData(); });
}

void FrmKeyAssignm::SetShowData() {
    TrapErrors(ctx_.services.prompter, "FrmKeyAssignm_SetShowData", [this] {
        KeyAssignment& keys = ctx_.doc.working.Keys;
        // The lock runs before the codes are read, so the positions shown already reflect any key
        // it changed.
        ApplyAlertLock(keys, ctx_.doc.workingCompanion);
        for (std::size_t k = 0; k < Combo1.size(); ++k) {
            const int position = KeyShownPosition(keys.Key[k]);
            const QSignalBlocker quiet(Combo1[k]);
            Combo1[k]->setCurrentIndex(position);
            // A key without a function the list offers holds "None" once it is shown.
            keys.Key[k] = KeyCodeAt(position);
        }
    });
}

void FrmKeyAssignm::Combo1_Click(std::size_t key, int position) {
    TrapErrors(ctx_.services.prompter, "FrmKeyAssignm_Combo1_Click", [&] {
        const int16_t code = KeyCodeChosen(position, ctx_.doc.workingCompanion);
        // KeyCodeChosen may give a code other than the one the chosen row stands for; the box then
        // moves to that code's row, so the box and the record agree.
        if (code != KeyCodeAt(position)) {
            const QSignalBlocker quiet(Combo1[key]);
            Combo1[key]->setCurrentIndex(KeyShownPosition(code));
        }
        ctx_.doc.working.Keys.Key[key] = code;
    });
}

void FrmKeyAssignm::ShowDataInOpenWindows(const EditorScope& ctx) {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        // Matches by object name. The top-level widget is added too, because a window that is
        // itself top-level is not its own child. The document address check keeps windows of other
        // documents out.
        auto windows = top->findChildren<QWidget*>(QStringLiteral("FrmKeyAssignm"));
        windows.append(top);
        for (QWidget* w : windows)
            if (auto* keys = dynamic_cast<FrmKeyAssignm*>(w); keys && &keys->ctx_.doc == &ctx.doc)
                keys->SetShowData();
    }
}

} // namespace orvik
