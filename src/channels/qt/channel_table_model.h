#pragma once

#include "channels/channel_scope.h"

#include <QAbstractTableModel>
#include <functional>

namespace orvik {

inline constexpr int kGridRows = 16;
inline constexpr int kGridColumns = 11;
inline constexpr int kMoreColumn = 10;

// The sixteen positions of the current group as rows and the grid's columns, read from the
// document each time they are asked for and stored through the channel operations: the
// model keeps no copy of a channel, so it can never show one the document does not hold.
class ChannelTableModel : public QAbstractTableModel {
  public:
    explicit ChannelTableModel(const ChannelScope& ctx, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Stores the text as if typed into the cell; the document's announcement redraws.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // The document or the language changed: every cell and heading is read again.
    void refresh();

    // Told when an entry was stored otherwise than typed, or not at all, in words.
    std::function<void(const QString& what)> told;

    // What the cell shows: "" for an empty position.
    QString cellText(int row, int column) const; // row 1..16
    static bool hasEditor(int column);
    static bool hiddenColumn(int column);

  private:
    static bool sameValue(const QString& typed, const QString& shown);
    QString entryMessage(int column, const QString& typed, const QString& before,
                         const QString& after) const;

    ChannelScope ctx_;
};

} // namespace orvik
