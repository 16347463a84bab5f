#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;

namespace orvik {

struct AppContext;

// The window a read or write shows while blocks move. It blocks the main window but not
// the event loop: show it with open(), never exec(), and end it with finish(). The user
// cannot close it, because a transfer has no way to stop halfway.
class ProgressForm : public QDialog {
  public:
    // A backup and a verify are reads that say what they are for.
    enum class Kind { Read, Write, Backup, Verify };
    ProgressForm(const AppContext& ctx, Kind kind, QWidget* parent = nullptr);

    // The bar and the "N%" label; values outside 0..100 are held at the ends.
    void setPercent(int percent);
    void finish();

  protected:
    // Esc and the window's close button both end up here.
    void reject() override {}

  private:
    QLabel* Label1;
    QLabel* LabelPercent;
    QProgressBar* ProgressBar1;
};

} // namespace orvik
