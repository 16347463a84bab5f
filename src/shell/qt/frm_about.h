#pragma once

#include <QDialog>
#include <string>
#include <string_view>

class QLabel;
class QPushButton;

namespace orvik {

struct AppContext;

// The about box; each language has its own (FrmAbout2 English, frmAbout Chinese) and
// only the Chinese one carries the system-information button.
class AboutBox : public QDialog {
  public:
    AboutBox(const AppContext& ctx, int language, QWidget* parent = nullptr);

  private:
    void cmdSysInfo_Click();

    const AppContext& ctx_;
    int language_;
    QLabel* picIcon;
    QLabel* lblTitle;
    QLabel* lblVersion;
    QLabel* lblDescription;
    QLabel* Label1;
    QLabel* lblDisclaimer;
    QPushButton* cmdOK;
    QPushButton* cmdSysInfo = nullptr;
};

class FrmAbout2 : public AboutBox {
  public:
    explicit FrmAbout2(const AppContext& ctx, QWidget* parent = nullptr);
};

class frmAbout : public AboutBox {
  public:
    explicit frmAbout(const AppContext& ctx, QWidget* parent = nullptr);
};

// `prefix` and the version's numbers in decimal without leading zeros: "Version 1.0.0".
std::string AboutVersionText(const std::string& prefix, std::string_view version);

} // namespace orvik
