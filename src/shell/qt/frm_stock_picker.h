#pragma once

#include "shell/channel_exchange_commands.h"

#include <QDialog>
#include <optional>
#include <vector>

class QPushButton;
class QSpinBox;
class QTableWidget;

namespace orvik {

struct AppContext;

// The rows of a channel plan longer than the radio: each can be ticked, and the first
// ticked row takes the chosen position, the next the one after, in the plan's order.
class FrmStockPicker : public QDialog {
  public:
    FrmStockPicker(const AppContext& ctx, const std::vector<StockRow>& rows,
                   QWidget* parent = nullptr);
    QTableWidget* table() const { return Grid1; }
    QSpinBox* firstPosition() const { return Spin1; }
    QPushButton* okButton() const { return Command1; }
    PickedPlanRows picked() const;

    static std::optional<PickedPlanRows>
    Ask(const AppContext& ctx, const std::vector<StockRow>& rows, QWidget* parent = nullptr);

  private:
    std::vector<StockRow> rows_;
    QTableWidget* Grid1;
    QSpinBox* Spin1;
    QPushButton* Command1;
};

} // namespace orvik
