/*
 * Implements the Prompter with Qt dialogs. message maps the Icon and Buttons values onto
 * QMessageBox ones, builds the box with MakeMessageBox, runs it modally and turns the clicked
 * standard button back into an Answer. Both file dialogs go through fileDialog, which adds the
 * program's type names and, when saving, a default suffix taken from the filter. The texts, type
 * names and password window are set after construction; each path checks whether they are there
 * and otherwise falls back to Qt's defaults or to no answer.
 */
#include "platform/qt/qt_prompter.h"

#include "platform/qt/file_type_names.h"
#include "text/main_texts.h"
#include "text/message_texts.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QRegularExpression>
#include <QSpacerItem>

namespace orvik {
namespace {

QMessageBox::Icon boxIcon(Icon icon) {
    switch (icon) {
    case Icon::Information:
        return QMessageBox::Information;
    case Icon::Warning:
        return QMessageBox::Warning;
    case Icon::Question:
        return QMessageBox::Question;
    case Icon::Error:
        return QMessageBox::Critical;
    case Icon::None:
        break;
    }
    // Icon::None, and any value not listed, shows no icon.
    return QMessageBox::NoIcon;
}

// The buttons shown, the one Enter presses and the one Esc presses.
struct ButtonSet {
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton enter;
    QMessageBox::StandardButton escape;
};

ButtonSet buttonSet(Buttons buttons) {
    switch (buttons) {
    case Buttons::OkCancel:
        return {QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok, QMessageBox::Cancel};
    case Buttons::YesNo:
        return {QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, QMessageBox::No};
    case Buttons::YesNoDefaultNo:
        // Enter and Esc both answer No, so a careless key never says Yes.
        return {QMessageBox::Yes | QMessageBox::No, QMessageBox::No, QMessageBox::No};
    case Buttons::YesNoCancel:
        return {QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes,
                QMessageBox::Cancel};
    case Buttons::RetryCancel:
    case Buttons::TryAgainCancel:
        // Both values show the Retry button; only captionButtons gives them different captions.
        return {QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Retry, QMessageBox::Cancel};
    case Buttons::Ok:
        break;
    }
    // Buttons::Ok gives one OK button that is both the default and the escape button.
    return {QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok};
}

void captionButtons(QMessageBox& box, Buttons buttons, const LanguageState& lang,
                    const MessageTexts& msg) {
    // Retry's caption depends on which Buttons value asked for the box.
    const std::pair<QMessageBox::StandardButton, const TextTable*> captions[] = {
        {QMessageBox::Ok, &msg.Ok},
        {QMessageBox::Cancel, &msg.Cancel},
        {QMessageBox::Yes, &msg.Yes},
        {QMessageBox::No, &msg.No},
        {QMessageBox::Retry, buttons == Buttons::TryAgainCancel ? &msg.TryAgain : &msg.Retry}};
    for (const auto& [which, table] : captions) {
        QAbstractButton* button = box.button(which);
        // A button the box does not have comes back null and is skipped; an empty translation
        // keeps Qt's caption.
        if (button && !Tr(lang, *table).empty())
            button->setText(QString::fromStdString(Tr(lang, *table)));
    }
}

// Beside the title, a title bar holds the window's icon and its buttons.
constexpr int kTitleBarRoom = 160;

// A window manager elides a title wider than its window ("Fre..."): the box is made wide
// enough for the whole title, measured in the bold font title bars use. A message box fixes
// its size from its layout's minimum when shown, so the width goes in as a spacer.
void roomForTitle(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    // A box built with any other layout gets no spacer.
    if (!grid)
        return;
    QFont font = box.font();
    font.setBold(true);
    const int needed = QFontMetrics(font).horizontalAdvance(box.windowTitle()) + kTitleBarRoom;
    // The spacer sits in a new row below all the others and spans every column, so it only adds
    // width; a 200 px title asks for 360 px.
    grid->addItem(new QSpacerItem(needed, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

// "Data File (*.dat)" saves as .dat when the user types a bare name.
QString defaultSuffix(const QString& filter) {
    // Captures the word after the first "(*.": "Data File (*.dat)" gives "dat", while "All (*)"
    // gives nothing, so no suffix is added.
    const auto match = QRegularExpression(R"(\(\*\.(\w+))").match(filter);
    return match.hasMatch() ? match.captured(1) : QString();
}

} // namespace

std::unique_ptr<QMessageBox> MakeMessageBox(const std::string& text, Icon icon, Buttons buttons,
                                            const std::string& title, const LanguageState* lang,
                                            const MessageTexts* msg, QWidget* parent) {
    const ButtonSet set = buttonSet(buttons);
    // The tables keep the CR LF of the Windows message boxes; a label wants bare line feeds.
    QString shown = QString::fromStdString(text);
    // Removing every CR turns each CR LF pair into one line break.
    shown.remove(QLatin1Char('\r'));
    auto box = std::make_unique<QMessageBox>(
        boxIcon(icon), QString::fromUtf8(title.empty() ? kProgramTitle : title.c_str()), shown,
        set.buttons, parent);
    // Plain text shows characters such as "<" as typed, without reading them as markup.
    box->setTextFormat(Qt::PlainText);
    box->setDefaultButton(set.enter);
    box->setEscapeButton(set.escape);
    // Both the language and the texts must be set before Qt's own captions are replaced.
    if (lang && msg)
        captionButtons(*box, buttons, *lang, *msg);
    roomForTitle(*box);
    return box;
}

Answer AnswerOf(QMessageBox::StandardButton button) {
    switch (button) {
    case QMessageBox::Cancel:
        return Answer::Cancel;
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Retry:
        return Answer::Retry;
    // Any other value, including the NoButton that a null clicked button maps to, answers Ok.
    default:
        return Answer::Ok;
    }
}

Answer QtPrompter::message(const std::string& text, Icon icon, Buttons buttons,
                           const std::string& title) {
    const auto box = MakeMessageBox(text, icon, buttons, title, lang_, msg_, parent_);
    // exec blocks until the box closes; Esc counts as a click on the escape button.
    box->exec();
    return AnswerOf(box->standardButton(box->clickedButton()));
}

std::optional<std::string> QtPrompter::fileDialog(bool save, const std::string& start,
                                                  const std::string& filter,
                                                  bool dialogAsksOverwrite) {
    // The start text is passed where the dialog takes its starting directory; for Save it is the
    // suggested name.
    QFileDialog dialog(parent_, QString(), QString::fromStdString(start),
                       QString::fromStdString(filter));
    // The provider is declared outside the if so that it outlives exec, because the dialog keeps
    // only a pointer to it.
    std::optional<FileTypeNames> types;
    if (lang_ && fileTypes_)
        dialog.setIconProvider(&types.emplace(*lang_, *fileTypes_));
    if (save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // Only the first filter decides the default suffix.
        dialog.setDefaultSuffix(defaultSuffix(dialog.nameFilters().value(0)));
        // The flag is inverted: the dialog stays silent about overwriting unless it is the one to
        // ask.
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !dialogAsksOverwrite);
    } else {
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    // Cancel, or an accepted dialog with nothing selected, both give no name.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front().toStdString();
}

std::optional<std::string> QtPrompter::saveFileName(const std::string& suggested,
                                                    const std::string& filter,
                                                    bool callerAsksOverwrite) {
    // When the caller asks the overwrite question itself, the dialog must not ask it too.
    return fileDialog(true, suggested, filter, !callerAsksOverwrite);
}

std::optional<std::string> QtPrompter::openFileName(const std::string& filter,
                                                    const std::string& startFolder) {
    // ExistingFile limits the choice to files that exist, so the overwrite flag plays no part.
    return fileDialog(false, startFolder, filter, false);
}

std::optional<std::string> QtPrompter::askPassword(const std::string& current) {
    // With no password window set, the answer is the same as Cancel.
    if (!passwordWindow_)
        return std::nullopt;
    return passwordWindow_(current, parent_);
}

} // namespace orvik
