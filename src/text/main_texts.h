#pragma once

#include "text/text_table.h"

#include <array>

namespace orvik {

// The program's name: window titles, message boxes and the about boxes.
inline constexpr char kProgramTitle[] = "Orvik";

// Captions of the main window, its menus and the small shell dialogs.
struct MainTexts {
    TextTable ModelInfoCaption, ModelLabel, FrequencyLabel;
    TextTable PortLabel;
    TextTable CommPortCaption, CommPortLabel;
    TextTable PassWordCaption, PassWordLabel;
    // The Show toggle, and the line the window adds when a radio asks for the password.
    TextTable PassWordShow, PassWordProtected;
    TextTable SetLanguageCaption, LanguageSelectLabel;
    TextTable FileNameLabel;
    TextTable UnsavedChanges; // the status bar, after the file name
    TextTable AboutCaption, AboutVersion, AboutDescription, AboutModel, AboutDisclaimer,
        AboutSysInfo, SysInfoUnavailable;

    TextTable mnuFile, mnuFileNew, mnuFileOpen, mnuFileSave, mnuFileSaveAs, mnuFilePrint,
        mnuFileImportChannels, mnuFileExportChannels, mnuFileExit;
    TextTable mnuModel, mnuModelInfo;
    TextTable mnuCHEdit, MnuCHCut, MnuCHCopy, MnuCHPaste, MnuCHDelete, MnuCHInsert, MnuCHMoveUp,
        MnuCHMoveDown;
    TextTable mnuUndo, mnuRedo, UndoNamed, RedoNamed; // "%1" takes the step's name
    TextTable StepReadFromRadio, StepBatch, StepImport, StepTestData, StepMoreFields;
    // "%1" takes the number of channels; the first of each pair names one channel.
    std::array<TextTable, 2> StepCut, StepPaste, StepDelete, StepMoveUp, StepMoveDown;
    TextTable StepInsert;
    TextTable mnuEdit, mnuChannelInfo, mnuOptFeature, mnuKeyAssignm, mnuScanInfo, mnuDTMF,
        mnuFleetSync, mnuTestFre, mnuEmbeddedMsg, mnuEMG, mnuTestData, MnuBatch;
    TextTable mnuProgram, mnuReadFromRadio, mnuWriteToRadio, mnuMWriteToRadio, mnuTest,
        MnuProPassWord;
    TextTable mnuTools, mnuRadioInfo, mnuSetRadioInfo;
    TextTable mnuSet, mnuComm, mnuLanguage, mnuVerifyAfterWrite, mnuBackupBeforeWrite;
    TextTable mnuView, mnuTreeView, mnuViewToolbar, mnuViewStatusBar;
    TextTable mnuWindow, mnuWindowCascade, mnuWindowTileVertical, mnuWindowTileHorizontal,
        mnuWindowArrangeIcons, mnuCloseAll;
    TextTable mnuHelp, mnuHelpTopic, mnuHelpAbout;

    // Slot 1 "English", 2 "Chinese", 3 and 4 the same names written in Chinese.
    std::array<std::string, 5> LanguageNames;
};

// Name of language `k` (1 or 2) written in language `w`.
inline const std::string& LanguageName(const MainTexts& t, int k, int w) {
    return t.LanguageNames[static_cast<std::size_t>((w - 1) * 2 + k)];
}

// The main window's captions and menu items, and the about box.
void LoadMainWindowTexts(MainTexts& t);

} // namespace orvik
