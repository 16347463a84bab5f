#pragma once

#include <QDialog>

class QLabel;
class QListWidget;
class QTableWidget;

namespace orvik {

struct AppContext;
struct CsvImportResult;

// What an import will do, before anything changes: the channels that will come in, as
// the channel grid would show them, what the file carries that the radio cannot keep, and
// the rows left out with their reasons. OK imports, Cancel changes nothing.
class FrmImportPreview : public QDialog {
  public:
    FrmImportPreview(AppContext& ctx, const CsvImportResult& plan, QWidget* parent = nullptr);
    QTableWidget* channels() const { return Grid1; }
    QListWidget* refused() const { return List1; }

    static bool Ask(AppContext& ctx, const CsvImportResult& plan, QWidget* parent = nullptr);

  private:
    QTableWidget* Grid1;
    QListWidget* List1;
};

} // namespace orvik
