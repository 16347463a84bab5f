#include "shell/qt/frm_com_set.h"

#include "app/app_context.h"
#include "app/texts.h"
#include "platform/qt/dialog_captions.h"
#include "platform/qt/dialog_layout.h"
#include "platform/qt/text_box_filter.h"
#include "platform/qt/twips.h"
#include "shell/settings_files.h"

#include <QAbstractItemView>
#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

namespace orvik {
namespace {

constexpr int kRefreshMs = 1000;
constexpr int kLabelGapTwips = 100;
constexpr int kShortestListChars = 12; // "ttyUSB0", "COM10" and room to spare

} // namespace

FrmComSet::FrmComSet(AppContext& ctx, PortLister listPorts, std::function<void()> onPortChanged,
                     QWidget* parent)
    : QDialog(parent), ctx_(ctx), listPorts_(std::move(listPorts)),
      onPortChanged_(std::move(onPortChanged)) {
    setObjectName("FrmComSet");
    const auto& t = ctx.texts.main;
    setWindowTitle(QString::fromStdString(ctx.tr(t.CommPortCaption)));

    Label1 = new QLabel(QString::fromStdString(ctx.tr(t.CommPortLabel)), this);
    Label1->setObjectName("Label1");
    Combo1 = new QComboBox(this);
    Combo1->setObjectName("Combo1");
    Combo1->setEditable(true); // any device path can be typed in
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    Combo1->setMinimumContentsLength(kShortestListChars);

    const auto buttons =
        LayOutOkCancelDialog(this, LabelledRow(Label1, Combo1, kLabelGapTwips), ctx.lang,
                             ctx.texts.msg, [this] { Command1_Click(); });
    Command1 = buttons.ok;
    Command2 = buttons.cancel;

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(kRefreshMs);
    connect(Timer1, &QTimer::timeout, this, [this] { RefreshPortList(); });

    fillPortList(QString::fromStdString(ctx.settings.CommPort), false);
}

// The port in use stays on offer even when the system does not list it (a pseudo-terminal,
// a cable not yet enumerated), so OK never moves to another port behind the user's back.
// A port chosen from the list gives way when it is unplugged; a path the user typed stays.
void FrmComSet::fillPortList(const QString& keep, bool typed) {
    auto ports = listPorts_();
    const auto& inUse = ctx_.settings.CommPort;
    if (!inUse.empty() && std::find(ports.begin(), ports.end(), inUse) == ports.end())
        ports.insert(ports.begin(), inUse);
    if (ports != shownPorts_) {
        shownPorts_ = ports;
        Combo1->clear();
        for (const auto& port : ports)
            Combo1->addItem(QString::fromStdString(port));
    }
    const int kept = Combo1->findText(keep);
    if (kept >= 0)
        Combo1->setCurrentIndex(kept);
    else if (typed && !keep.isEmpty())
        Combo1->setEditText(keep);
    else
        Combo1->setCurrentIndex(ports.empty() ? -1 : 0);
}

void FrmComSet::RefreshPortList() {
    // Changing the list under an open drop-down would move the entry the user aims at.
    if (!Combo1->view()->isVisible())
        fillPortList(Combo1->currentText(), Combo1->findText(Combo1->currentText()) < 0);
}

void FrmComSet::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Timer1->start();
}

void FrmComSet::hideEvent(QHideEvent* event) {
    Timer1->stop();
    QDialog::hideEvent(event);
}

void FrmComSet::Command1_Click() {
    ctx_.settings.CommPort = Combo1->currentText().trimmed().toStdString();
    if (!ctx_.settings.CommPort.empty())
        WriteSetupKey(ctx_.folder, "comPort", ctx_.settings.CommPort);
    if (onPortChanged_)
        onPortChanged_();
    accept();
}

} // namespace orvik
