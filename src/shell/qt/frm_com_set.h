#pragma once

#include <QDialog>
#include <functional>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QTimer;

namespace orvik {

struct AppContext;

// Chooses the serial port by name, from the list or typed as a device path. The list follows
// cables plugged in or pulled while the window is open and always holds the port in use;
// OK stores the choice and tells the caller (for the status bar).
class FrmComSet : public QDialog {
  public:
    using PortLister = std::function<std::vector<std::string>()>;
    FrmComSet(AppContext& ctx, PortLister listPorts, std::function<void()> onPortChanged,
              QWidget* parent = nullptr);

    // What the refresh timer does each second: the list again, keeping the chosen port
    // while it is there.
    void RefreshPortList();

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void fillPortList(const QString& keep, bool typed);
    void Command1_Click();

    AppContext& ctx_;
    PortLister listPorts_;
    std::function<void()> onPortChanged_;
    std::vector<std::string> shownPorts_;
    QLabel* Label1;
    QComboBox* Combo1;
    QPushButton* Command1;
    QPushButton* Command2;
    QTimer* Timer1;
};

} // namespace orvik
