/*
 * Builds the FleetSync editor: a tab of list boxes and a side-tone check box bound to
 * ctx_.doc.working.FleetSync, and a tab with a two-column grid of kFleetListRows fleet entries
 * edited through a FleetCellBox. Each user change is written straight into the working code plug,
 * and the controls it affects are then redrawn from the record. ShowAllData redraws everything at
 * construction and on each document history notification. Each show and store step runs inside
 * TrapErrors under a named context. A pending cell edit is committed by CommitPendingEdit, which
 * Close calls before closing the frame.
 */
#include "editors/qt/frm_fleet_sync.h"

#include "editors/editor_scope.h"
#include "editors/fleetsync_texts.h"
#include "editors/qt/fleet_cell_box.h"
#include "platform/qt/dialog_layout.h"
#include "platform/qt/mdi_close.h"
#include "platform/qt/table_text.h"
#include "platform/qt/twips.h"
#include "platform/trap_errors.h"
#include "text/message_texts.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>

namespace orvik {
namespace {

QStringList entries(const std::vector<std::string>& list) {
    QStringList out;
    out.reserve(static_cast<qsizetype>(list.size()));
    for (const auto& s : list)
        out.push_back(QString::fromStdString(s));
    return out;
}

// Thousands of entries: the box must not measure each of them to size itself.
void fillList(QComboBox* box, const QStringList& items, int widestChars) {
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(widestChars);
    box->addItems(items);
}

// Document rows count from 1 and grid rows from 0, so row 1 is grid row 0 and row kFleetListRows
// is the last grid row.
int gridRow(int row) {
    return row - 1;
}

// Fleet maps to column 0 and any other column to column 1, which holds the ID under an empty
// header.
int gridColumn(FleetColumn column) {
    return column == FleetColumn::Fleet ? 0 : 1;
}

} // namespace

FrmFleetSync::FrmFleetSync(const EditorScope& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("FrmFleetSync"));
    const auto& t = ctx.fleetSync;
    setWindowTitle(q(ctx.tr(t.Caption)));

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    auto* fleetSyncPage = new QWidget;
    auto* fleetListPage = new QWidget;
    SSTab1->addTab(fleetSyncPage, q(ctx.tr(t.TabFleetSync)));
    SSTab1->addTab(fleetListPage, q(ctx.tr(t.TabFleetList)));
    // Both tabs must exist before ShowAllData runs, because it reads Combo1, Check1 and every grid
    // item.
    buildFleetSyncTab(fleetSyncPage);
    buildFleetListTab(fleetListPage);

    const auto buttons = AddCloseHelpButtons(this, ctx.lang, ctx.msg, CommandClose, CommandHelp,
                                             [this] { CommandClose_Click(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SSTab1, 1);
    layout->addLayout(buttons.row);
    ShowAllData();
    followsDocument_ = ctx_.history.subscribe([this] { ShowAllData(); });
}

// The grid's edit box may lose its focus while the window goes away; it must not store
// into a window that is no longer there. Whatever was typed was committed before a close.
FrmFleetSync::~FrmFleetSync() {
    cellBox_->Detach();
}

void FrmFleetSync::buildFleetSyncTab(QWidget* page) {
    const auto& t = ctx_.fleetSync;
    const TextTable* captions[] = {&t.OwnFleet, &t.OwnId, &t.BaudRate, &t.ModulationDelay,
                                   &t.MessageTimer};
    const QStringList lists[] = {entries(OwnFleetEntries()), entries(OwnIdEntries()),
                                 entries(BaudRateEntries()), entries(ModulationDelayEntries()),
                                 entries(MessageTimerEntries(ctx_.tr(t.Off)))};
    auto* grid = new QGridLayout(page);
    // Leaves a 100 twip gap between captions and lists, converted to pixels for this page.
    grid->setHorizontalSpacing(TwipsToPixels(100, page));
    for (std::size_t i = 0; i < Combo1.size(); ++i) {
        Label1[i] = new QLabel(q(ctx_.tr(*captions[i])), page);
        Label1[i]->setObjectName(QStringLiteral("Label1_%1").arg(i));
        Combo1[i] = new QComboBox(page);
        Combo1[i]->setObjectName(QStringLiteral("Combo1_%1").arg(i));
        fillList(Combo1[i], lists[i], 6);
        Label1[i]->setBuddy(Combo1[i]);
        grid->addWidget(Label1[i], static_cast<int>(i), 0, Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(Combo1[i], static_cast<int>(i), 1);
        // activated is emitted only for a user's choice, not for setCurrentIndex, so redraws never
        // write back into the record.
        connect(Combo1[i], &QComboBox::activated, this, [this, i] { Combo1_Click(i); });
    }
    Check1 = new QCheckBox(q(ctx_.tr(t.SideTone)), page);
    Check1->setObjectName(QStringLiteral("Check1"));
    grid->addWidget(Check1, static_cast<int>(Combo1.size()), 1);
    connect(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });
    // The empty row below the check box and column 2 take the spare space, which keeps the fields
    // at the top left.
    grid->setRowStretch(static_cast<int>(Combo1.size()) + 1, 1);
    grid->setColumnStretch(2, 1);
}

void FrmFleetSync::buildFleetListTab(QWidget* page) {
    const auto& t = ctx_.fleetSync;
    MSFlexGrid1 = new QTableWidget(kFleetListRows, 2, page);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    MSFlexGrid1->setHorizontalHeaderLabels({q(ctx_.tr(t.Fleet)), QString()});
    QStringList rowNumbers;
    for (int row = 1; row <= kFleetListRows; ++row)
        rowNumbers.push_back(QString::number(row));
    MSFlexGrid1->setVerticalHeaderLabels(rowNumbers);
    MSFlexGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    MSFlexGrid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    MSFlexGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    // The table never edits cells itself; every edit goes through the FleetCellBox, which reports
    // it to StoreCell.
    MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Every cell gets an item up front, because showRow and CellText use item(r, c) without
    // checking for null.
    for (int r = 0; r < kFleetListRows; ++r)
        for (int c = 0; c < 2; ++c)
            MSFlexGrid1->setItem(r, c, new QTableWidgetItem);

    // "No." heads the row numbers, in the corner where the two headers meet.
    cornerLabel_ = new QLabel(q(ctx_.tr(t.No)));
    cornerLabel_->setObjectName(QStringLiteral("LabelNo"));
    cornerLabel_->setAlignment(Qt::AlignCenter);
    // The first button child of the table is taken as the corner button. If none is found, the
    // label stays unparented and unseen but still sizes the row header.
    if (auto* corner = MSFlexGrid1->findChild<QAbstractButton*>()) {
        auto* cornerLayout = new QHBoxLayout(corner);
        cornerLayout->setContentsMargins(2, 0, 2, 0);
        cornerLayout->addWidget(cornerLabel_);
    }
    // The 4 px match the corner layout's 2 px margins on each side.
    MSFlexGrid1->verticalHeader()->setMinimumWidth(cornerLabel_->sizeHint().width() + 4);
    // The table is tall enough to show every row without scrolling. For example, with a 22 px
    // header, ten 24 px rows and a 1 px frame, the height is 22 + 240 + 2 = 264 px.
    MSFlexGrid1->setMinimumHeight(MSFlexGrid1->horizontalHeader()->sizeHint().height() +
                                  kFleetListRows *
                                      MSFlexGrid1->verticalHeader()->defaultSectionSize() +
                                  2 * MSFlexGrid1->frameWidth());

    cellBox_ = new FleetCellBox(
        MSFlexGrid1, ctx_.tr(t.All),
        [this](int row, FleetColumn column, const QString& text) { StoreCell(row, column, text); });

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(MSFlexGrid1);
    layout->addStretch();
}

// --- Showing ------------------------------------------------------------------------------

void FrmFleetSync::ShowAllData() {
    // The first two lists are set by showOwn. Lists 2 to 4 take their positions from ListIndexOf
    // on the baud rate, the modulation delay and the message timer, in that order.
    TrapErrors(ctx_.services.prompter, "FrmFleetSync_ShowAllData", [&] {
        const auto& s = ctx_.doc.working.FleetSync;
        showOwn();
        const int indexes[] = {ListIndexOf(s.FleetSyncBaudRate, kBaudRateEntries),
                               ListIndexOf(s.DataTxModulationDelay, kModulationDelayEntries),
                               ListIndexOf(s.MessageModeTimer, kMessageTimerEntries)};
        for (std::size_t i = 2; i < Combo1.size(); ++i) {
            const QSignalBlocker block(Combo1[i]);
            Combo1[i]->setCurrentIndex(indexes[i - 2]);
        }
        // The blockers keep the redraw from re-entering the change handlers.
        const QSignalBlocker block(Check1);
        Check1->setChecked(s.PttIdSideTone != 0);
        for (int row = 1; row <= kFleetListRows; ++row)
            showRow(row);
    });
}

void FrmFleetSync::showOwn() {
    const auto& s = ctx_.doc.working.FleetSync;
    // The own fleet and ID positions are both computed from the whole FleetSync record by their
    // own functions.
    const int indexes[] = {OwnFleetIndex(s), OwnIdIndex(s)};
    for (std::size_t i = 0; i < 2; ++i) {
        const QSignalBlocker block(Combo1[i]);
        Combo1[i]->setCurrentIndex(indexes[i]);
    }
}

void FrmFleetSync::showRow(int row) {
    const auto texts = FleetRowText(ctx_.doc.working, row, ctx_.tr(ctx_.fleetSync.All));
    // Blocks the table's signals while both cells of the row are rewritten.
    const QSignalBlocker block(MSFlexGrid1);
    MSFlexGrid1->item(gridRow(row), 0)->setText(q(texts.fleet));
    MSFlexGrid1->item(gridRow(row), 1)->setText(q(texts.id));
}

QString FrmFleetSync::CellText(int row, FleetColumn column) const {
    return MSFlexGrid1->item(gridRow(row), gridColumn(column))->text();
}

// --- The user's choices -------------------------------------------------------------------

void FrmFleetSync::Combo1_Click(std::size_t index) {
    // For lists 2 and 3 the chosen position is stored as the value, and the default branch covers
    // list 4. After any choice, showOwn redraws the first two lists from the record, so they show
    // what it now holds.
    TrapErrors(ctx_.services.prompter, "FrmFleetSync_Combo1_Click", [&] {
        auto& s = ctx_.doc.working.FleetSync;
        const int chosen = Combo1[index]->currentIndex();
        switch (index) {
        case 0:
            ChooseOwnFleet(s, chosen);
            break;
        case 1:
            ChooseOwnId(s, chosen);
            break;
        case 2:
            // The baud rate field is int16_t, so the position is narrowed.
            s.FleetSyncBaudRate = static_cast<int16_t>(chosen);
            break;
        case 3:
            s.DataTxModulationDelay = chosen;
            break;
        default:
            s.MessageModeTimer = chosen;
            break;
        }
        showOwn();
    });
}

void FrmFleetSync::Check1_Click() {
    // The side tone is stored as 1 when checked and 0 otherwise.
    TrapErrors(ctx_.services.prompter, "FrmFleetSync_Check1_Click",
               [&] { ctx_.doc.working.FleetSync.PttIdSideTone = Check1->isChecked() ? 1 : 0; });
}

// The row is redrawn from the record whatever the outcome, so the grid shows the text as stored.
// The ListFull warning appears only after that redraw.
void FrmFleetSync::StoreCell(int row, FleetColumn column, const QString& text) {
    TrapErrors(ctx_.services.prompter, "FrmFleetSync_MSFlexGrid1_Store", [&] {
        const auto outcome = StoreFleetCell(ctx_.doc.working, row, column, text.toStdString(),
                                            ctx_.tr(ctx_.fleetSync.All));
        showRow(row);
        if (outcome == FleetEdit::ListFull)
            ctx_.say(ctx_.fleetSync.ListFull, Icon::Warning);
    });
}

void FrmFleetSync::CommitPendingEdit() {
    cellBox_->Commit();
}

void FrmFleetSync::CommandClose_Click() {
    // The edit still open in the cell box is stored before the frame closes, because the
    // destructor detaches the box without storing.
    CommitPendingEdit();
    CloseEditorFrame(this);
}

} // namespace orvik
