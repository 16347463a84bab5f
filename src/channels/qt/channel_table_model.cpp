#include "channels/qt/channel_table_model.h"

#include "channels/channel_cell_text.h"
#include "channels/channel_columns.h"
#include "channels/channel_ops.h"
#include "channels/channel_texts.h"
#include "platform/qt/table_text.h"

namespace orvik {

ChannelTableModel::ChannelTableModel(const ChannelScope& ctx, QObject* parent)
    : QAbstractTableModel(parent), ctx_(ctx) {}

int ChannelTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kGridRows;
}

int ChannelTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kGridColumns;
}

bool ChannelTableModel::hasEditor(int column) {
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
    const ChannelRecord* rec = FindChannel(ctx_, ChannelNumberOf(ctx_.chan.CurrentGroup, row));
    return rec ? q(GridCellText(ctx_, column, *rec)) : QString();
}

QVariant ChannelTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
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
    EditChannelCell(ctx_, ctx_.chan.CurrentGroup, index.row() + 1, index.column(),
                    value.toString().toStdString());
    return true;
}

void ChannelTableModel::refresh() {
    emit dataChanged(index(0, 0), index(kGridRows - 1, kGridColumns - 1));
    emit headerDataChanged(Qt::Horizontal, 0, kGridColumns - 1);
}

} // namespace orvik
