#pragma once

#include "exchange/stock_lists.h"

#include <QDialog>
#include <filesystem>
#include <optional>
#include <vector>

class QListWidget;

namespace orvik {

struct AppContext;

// Where an import comes from: a channel file of the user's own (the first entry) or one
// of the channel plans shipped with the program, each with its size and frequencies.
class FrmImportSource : public QDialog {
  public:
    FrmImportSource(const AppContext& ctx, const std::vector<StockList>& lists,
                    QWidget* parent = nullptr);
    QListWidget* list() const { return List1; }

    // The chosen plan's file, an empty path for a file of one's own, nothing for Cancel.
    static std::optional<std::filesystem::path>
    Ask(const AppContext& ctx, const std::vector<StockList>& lists, QWidget* parent = nullptr);

  private:
    QListWidget* List1;
};

} // namespace orvik
