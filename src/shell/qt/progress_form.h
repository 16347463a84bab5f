#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;

namespace orvik {

struct AppContext;

// The window a read or write shows while blocks move. It blocks the main window but not
// the event loop: show it with open(), never exec(), and end it with finish(). Cancel,
// Escape and the window's close button ask the transfer to stop; the window stays until
// the transfer has ended, since a write first finishes the block in flight.
class ProgressForm : public QDialog {
  public:
    // A backup and a verify are reads that say what they are for.
    enum class Kind { Read, Write, Backup, Verify };
    ProgressForm(const AppContext& ctx, Kind kind, QWidget* parent = nullptr);

    // The bar and the "N%" label; values outside 0..100 are held at the ends.
    void setPercent(int percent);
    void finish();

    std::function<void()> onCancel;

  protected:
    // Esc and the window's close button both end up here.
    void reject() override;

  private:
    QLabel* Label1;
    QPushButton* CancelButton;
    QLabel* LabelPercent;
    QProgressBar* ProgressBar1;
};

} // namespace orvik
