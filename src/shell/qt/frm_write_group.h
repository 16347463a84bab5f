#pragma once

#include "link/fleet_session.h"
#include "link/transfer_engine.h"
#include "link/write_run.h"
#include "platform/prompter.h"

#include <QDialog>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace orvik {

struct AppContext;

// What a transfer of a group write would ask or tell: nobody is at the keyboard between two
// radios, so every question takes its safe answer (Cancel, No) and each text is kept for the
// status line.
class UnattendedPrompter : public Prompter {
  public:
    Answer message(const std::string& text, Icon, Buttons buttons,
                   const std::string& = {}) override;
    std::optional<std::string> saveFileName(const std::string&, const std::string&,
                                            bool = false) override {
        return std::nullopt;
    }
    std::optional<std::string> openFileName(const std::string&, const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> askPassword(const std::string&) override { return std::nullopt; }
    std::string last;
};

// Program › Write to Group of Radios: the options, Start and Stop, the status line, the
// radios done so far and the summary. Modal, so the document stays as it is meanwhile;
// Escape stops the session after the radio in hand.
class FrmWriteGroup : public QDialog {
  public:
    FrmWriteGroup(AppContext& ctx, SerialPort& port, QWidget* parent = nullptr);
    ~FrmWriteGroup() override;

    FleetSession& session() { return *session_; }
    QPushButton* startButton() const { return CommandStart; }
    QPushButton* stopButton() const { return CommandStop; }
    QLabel* statusLine() const { return LabelStatus; }
    QLabel* summaryLine() const { return LabelSummary; }
    QTableWidget* radios() const { return Grid1; }
    QLineEdit* logFile() const { return TextLog; }
    QSpinBox* count() const { return SpinCount; }
    QCheckBox* untilStopped() const { return CheckUntilStopped; }
    QCheckBox* backup() const { return CheckBackup; }
    QCheckBox* verify() const { return CheckVerify; }
    QCheckBox* selfId() const { return CheckSelfId; }
    QLineEdit* selfIdFrom() const { return TextSelfId; }

  protected:
    void reject() override;

  private:
    void buildWindow();
    void startSession();
    void showState();
    void addRow(const FleetRecord& r);
    void sessionEnded();
    FleetPlan plan() const;

    AppContext& ctx_;
    UnattendedPrompter prompter_;
    std::unique_ptr<Services> services_;
    std::unique_ptr<LinkScope> scope_;
    std::unique_ptr<ReplyTimer> replyTimer_, writeStartTimer_, pause_;
    std::unique_ptr<TransferEngine> engine_;
    std::unique_ptr<WriteRun> run_;
    std::unique_ptr<FleetSession> session_;

    QCheckBox* CheckBackup;
    QLineEdit* TextBackup;
    QPushButton* CommandBackup;
    QCheckBox* CheckVerify;
    QCheckBox* CheckSelfId;
    QLineEdit* TextSelfId;
    QSpinBox* SpinCount;
    QCheckBox* CheckUntilStopped;
    QLineEdit* TextLog;
    QPushButton* CommandLog;
    QPushButton* CommandStart;
    QPushButton* CommandStop;
    QPushButton* CommandClose;
    QLabel* LabelStatus;
    QProgressBar* ProgressBar1;
    QTableWidget* Grid1;
    QLabel* LabelSummary;
};

} // namespace orvik
