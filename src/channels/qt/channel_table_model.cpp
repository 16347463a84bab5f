/*
 * Shows the current group's channels to Qt as a grid of fixed size. Each cell's text is read from
 * the document on demand through FindChannel and GridCellText, so the model keeps no copy of the
 * channels. setData passes the typed text to EditChannelCell, then compares the cell's text before
 * and after to tell the user when an entry was stored differently or refused. refresh makes the
 * view read every cell and heading again.
 */
#include "channels/qt/channel_table_model.h"

#include "channels/channel_cell_text.h"
#include "channels/channel_columns.h"
#include "channels/channel_ops.h"
#include "channels/channel_texts.h"
#include "codeplug/number_text.h"
#include "platform/qt/table_text.h"
#include "text/fill_in.h"

#include <cmath>

namespace orvik {

ChannelTableModel::ChannelTableModel(const ChannelScope& ctx, QObject* parent)
    : QAbstractTableModel(parent), ctx_(ctx) {}

int ChannelTableModel::rowCount(const QModelIndex& parent) const {
    // The row count is fixed however many channels exist; a position without a channel shows empty
    // cells.
    return parent.isValid() ? 0 : kGridRows;
}

int ChannelTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kGridColumns;
}

bool ChannelTableModel::hasEditor(int column) {
    // These are exactly the columns for which makeEditor builds an editor; the two must stay in
    // step.
    return (column >= kColRxFrequency && column <= kColScanAdd) || column == kColChannelSpacing;
}

// The option signal and PTT ID columns are kept at no width, as the grid has always had them.
bool ChannelTableModel::hiddenColumn(int column) {
    return column == kColOptSignal || column == kColPttId;
}

QString ChannelTableModel::cellText(int row, int column) const {
    if (column == 0)
        return QString::number(row);
    if (column == kMoreColumn)
        return QStringLiteral(">>");
    // row is the 1-based position in the current group; a missing channel gives empty text in
    // every column except the number and "More".
    const ChannelRecord* rec = FindChannel(ctx_, ChannelNumberOf(ctx_.chan.CurrentGroup, row));
    return rec ? q(GridCellText(ctx_, column, *rec)) : QString();
}

QVariant ChannelTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        // The display and edit roles share one text, which setEditorData records as the editor's
        // opened text.
        return cellText(index.row() + 1, index.column());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    default:
        return {};
    }
}

QVariant ChannelTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (orientation == Qt::Vertical)
        return section + 1;
    if (section < 0 || section >= kGridColumns)
        return {};
    // The heading comes from the current language, so refresh also re-emits the headings.
    return q(ctx_.tr(ctx_.chanTexts.GridHeadings[static_cast<std::size_t>(section)]));
}

Qt::ItemFlags ChannelTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (hasEditor(index.column()))
        f |= Qt::ItemIsEditable;
    return f;
}

bool ChannelTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid() || !hasEditor(index.column()))
        return false;
    const int row = index.row() + 1;
    const QString typed = value.toString();
    // The text is read before and after the edit so that entryMessage can tell a refused entry
    // from a changed one.
    const QString before = cellText(row, index.column());
    EditChannelCell(ctx_, ctx_.chan.CurrentGroup, row, index.column(), typed.toStdString());
    const QString after = cellText(row, index.column());
    // The user is told only when `told` is set, the typed text is not empty, and the stored value
    // differs. Emptying a cell never produces a message, and true is returned even for a refused
    // entry.
    if (told && !typed.isEmpty() && !sameValue(typed, after))
        told(entryMessage(index.column(), typed, before, after));
    return true;
}

// "440" is stored as "440.00000" and "100" shows as "100.0": the same value, nothing to say.
bool ChannelTableModel::sameValue(const QString& typed, const QString& shown) {
    if (typed == shown)
        return true;
    const auto a = ParseNumber(typed.toStdString());
    const auto b = ParseNumber(shown.toStdString());
    // A tolerance of 1e-6: "440" and "440.00000" both parse as 440 and count as the same.
    return a && b && std::abs(*a - *b) < 1e-6;
}

QString ChannelTableModel::entryMessage(int column, const QString& typed, const QString& before,
                                        const QString& after) const {
    const ChannelTexts& t = ctx_.chanTexts;
    const std::string in = typed.toStdString(), out = after.toStdString();
    // For a non-frequency column, an unchanged cell means the entry was refused. A frequency
    // always gets the band message, since the codec stores some value.
    if (after == before && !(column == kColRxFrequency || column == kColTxFrequency))
        return q(FillIn(ctx_.tr(t.EntryRefused), {in, out}));
    if (column == kColRxFrequency || column == kColTxFrequency)
        return q(FillIn(ctx_.tr(t.EntryStoredInBand), {in, out, ctx_.model.BandText}));
    return q(FillIn(ctx_.tr(t.EntryStored), {in, out}));
}

void ChannelTableModel::refresh() {
    // Covers every cell and every heading, so a change of group or language redraws the whole
    // grid.
    emit dataChanged(index(0, 0), index(kGridRows - 1, kGridColumns - 1));
    emit headerDataChanged(Qt::Horizontal, 0, kGridColumns - 1);
}

} // namespace orvik
