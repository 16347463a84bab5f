/*
 * Builds the about dialog in code for one language, reading every caption from that language's
 * column of the text tables, and formats the version line. The two subclasses only fix the
 * language, which also picks the object name and decides whether the system-information button
 * exists. The layout is the icon beside a stack of title lines, a rule, the wrapped disclaimer,
 * then the buttons, at a fixed size.
 */
#include "shell/qt/frm_about.h"

#include "app/app_context.h"
#include "app/texts.h"
#include "shell/qt/radio_icon.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <charconv>

namespace orvik {
namespace {

constexpr int kIconSize = 64;
constexpr int kDisclaimerWidthChars = 64;

QLabel* label(QWidget* parent, const char* name, const std::string& text) {
    auto* l = new QLabel(QString::fromStdString(text), parent);
    l->setObjectName(name);
    return l;
}

} // namespace

// Splits on dots. A part that parses wholly as a decimal int is reprinted without leading zeros;
// any other part, an overflowing one included, is kept as written. "01.002.beta" gives "1.2.beta";
// an empty version leaves just the prefix.
std::string AboutVersionText(const std::string& prefix, std::string_view version) {
    std::string text = prefix;
    bool first = true;
    while (true) {
        const auto dot = version.find('.');
        const std::string_view part = version.substr(0, dot);
        int number = 0;
        const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), number);
        // A dot goes before every part but the first.
        if (!first)
            text += '.';
        text += ec == std::errc{} && end == part.data() + part.size() ? std::to_string(number)
                                                                      : std::string(part);
        first = false;
        if (dot == std::string_view::npos)
            return text;
        version.remove_prefix(dot + 1);
    }
}

AboutBox::AboutBox(const AppContext& ctx, int language, QWidget* parent)
    : QDialog(parent), ctx_(ctx), language_(language) {
    const auto& t = ctx.texts.main;
    // The language number indexes each TextTable directly, so it must name an existing column.
    const auto in = [language](const TextTable& table) {
        return table[static_cast<std::size_t>(language)];
    };
    setObjectName(language == kEnglish ? "FrmAbout2" : "frmAbout");
    setWindowTitle(QString::fromStdString(in(t.AboutCaption)));

    picIcon = new QLabel(this);
    picIcon->setObjectName("picIcon");
    picIcon->setPixmap(RadioIcon(kIconSize, devicePixelRatioF()));
    picIcon->setAlignment(Qt::AlignTop);
    lblTitle = label(this, "lblTitle", kProgramTitle);
    QFont titleFont = lblTitle->font();
    // The title is 1.6 times the default size, in bold.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    lblVersion = label(this, "lblVersion", AboutVersionText(in(t.AboutVersion), ORVIK_VERSION));
    lblDescription = label(this, "lblDescription", in(t.AboutDescription));
    Label1 = label(this, "Label1", in(t.AboutModel));
    lblDisclaimer = label(this, "lblDisclaimer", in(t.AboutDisclaimer));
    lblDisclaimer->setWordWrap(true);
    // Wrapping keeps the disclaimer to lines of about 64 average characters, whatever the font.
    lblDisclaimer->setFixedWidth(lblDisclaimer->fontMetrics().averageCharWidth() *
                                 kDisclaimerWidthChars);

    cmdOK = new QPushButton(QString::fromStdString(in(ctx.texts.msg.Ok)), this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    // Triples the gap between the icon and the text lines.
    head->setSpacing(head->spacing() * 3);
    head->addWidget(picIcon);
    auto* lines = new QVBoxLayout;
    for (QLabel* line : {lblTitle, lblVersion, lblDescription, Label1})
        lines->addWidget(line);
    lines->addStretch();
    head->addLayout(lines, 1);
    layout->addLayout(head);

    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    layout->addWidget(rule);
    layout->addWidget(lblDisclaimer);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    // In the English box cmdSysInfo stays null and is never connected.
    if (language != kEnglish) {
        cmdSysInfo = new QPushButton(QString::fromStdString(in(t.AboutSysInfo)), this);
        cmdSysInfo->setObjectName("cmdSysInfo");
        connect(cmdSysInfo, &QPushButton::clicked, this, [this] { cmdSysInfo_Click(); });
        buttons->addWidget(cmdSysInfo);
    }
    layout->addLayout(buttons);
    // The dialog takes the size its layout needs and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// There is no system-information program to start off Windows.
void AboutBox::cmdSysInfo_Click() {
    // The message uses the box's own language rather than the program's current one.
    ctx_.services.prompter.message(
        ctx_.texts.main.SysInfoUnavailable[static_cast<std::size_t>(language_)], Icon::None,
        Buttons::Ok);
}

FrmAbout2::FrmAbout2(const AppContext& ctx, QWidget* parent) : AboutBox(ctx, kEnglish, parent) {}

frmAbout::frmAbout(const AppContext& ctx, QWidget* parent) : AboutBox(ctx, kChinese, parent) {}

} // namespace orvik
