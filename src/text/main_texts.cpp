/*
 * Fills the main window's texts in three groups: the shell dialogs, the about box, and the menu
 * and undo-step captions. Each TextTable leaves slot 0 empty, with English in slot 1 and Chinese
 * in slot 2, matching what Tr reads. An ampersand stands before the accelerator letter of a
 * caption.
 */
#include "text/main_texts.h"

namespace orvik {
namespace {

// Captions of the small dialogs: model information, port, password and language.
void loadShellTexts(MainTexts& t) {
    t.ModelInfoCaption = {"", "Model Information", "机型信息"};
    t.ModelLabel = {"", "Model", "机型"};
    t.FrequencyLabel = {"", "Frequency", "频率"};
    t.PortLabel = {"", "COM", "通信口"};
    t.CommPortCaption = {"", "Set COM", "串口设置"};
    t.CommPortLabel = {"", "Comm Port", "串口"};
    t.PassWordCaption = {"", "Program PassWord", "编程密码"};
    t.PassWordLabel = {"", "PassWord", "密码"};
    // %1 takes the file name, e.g. "a.dat: unsaved changes".
    t.UnsavedChanges = {"", "%1: unsaved changes", "%1：有未保存的修改"};
    t.PassWordShow = {"", "&Show", "显示(&S)"};
    t.PassWordProtected = {"", "This radio is protected by a programming password.",
                           "此对讲机设有编程密码保护。"};
    t.SetLanguageCaption = {"", "Set Language", "语言设置"};
    t.LanguageSelectLabel = {"", "Language Select", "语言选择"};
    t.FileNameLabel = {"", "File Name", "文件名"};
    // LanguageName reads these five slots at (w - 1) * 2 + k. The names written in English sit at
    // 1 and 2, and in Chinese at 3 and 4, so k = 1, w = 2 gives slot 3, "英语". Slot 0 stays empty.
    t.LanguageNames = {"", "English", "Chinese", "英语", "中文"};
}

// The version prefix ends in a space so the number can follow it directly.
void loadAboutTexts(MainTexts& t) {
    t.AboutCaption = {"", "About Orvik", "关于 Orvik"};
    t.AboutVersion = {"", "Version ", "版本 "};
    t.AboutDescription = {"", "Orvik RADIO PROGRAMMING SOFTWARE", "Orvik 对讲机编程软件 "};
    t.AboutModel = {"", "FOR Orvik", "用于 Orvik 机型"};
    // Each long text is split into adjacent literals, which the compiler joins into one string per
    // language.
    t.AboutDisclaimer = {
        "",
        "This program changes the settings of a radio. Settings written into a radio may make "
        "it unusable or unlawful to operate: save the radio's data before you write to it, and "
        "use the program only on radios you are authorised to service.",
        "本软件会修改对讲机的设置。写入错误的设置可能使对讲机无法使用或违反无线电管理规定："
        "写入前请先保存对讲机原有的数据，并且只对您有权维护的对讲机使用本软件。"};
    t.AboutSysInfo = {"", "&System Info...", "系统信息(&S)..."};
    t.SysInfoUnavailable = {"", "System information is not available at this time.",
                            "此时系统信息不可用"};
}

// Also names the undoable steps that UndoNamed and RedoNamed take as %1.
void loadMenuCaptions(MainTexts& t) {
    t.mnuFile = {"", "&File", "文件&F"};
    t.mnuFileNew = {"", "&New", "新建(&N)"};
    t.mnuFileOpen = {"", "&Open", "打开(&O)"};
    t.mnuFileSave = {"", "&Save", "保存(&S)"};
    t.mnuFileSaveAs = {"", "Save &As", "另存为(&A)"};
    t.mnuFilePrint = {"", "&Print", "打印(&P)"};
    t.mnuFileImportChannels = {"", "&Import Channels…", "导入信道…(&I)"};
    t.mnuFileExportChannels = {"", "&Export Channels…", "导出信道…(&E)"};
    t.mnuFileExit = {"", "E&xit", "退出(&X)"};
    t.mnuModel = {"", "&Model", "机型(&M)"};
    t.mnuModelInfo = {"", "&Model Information", "机型信息(&M)"};
    t.mnuCHEdit = {"", "&Channel Edit", "信道编辑(&C)"};
    t.MnuCHCut = {"", "Cut(&X)", "剪切(&X)"};
    t.MnuCHCopy = {"", "Copy(&C)", "复制(&C)"};
    t.MnuCHPaste = {"", "Paste(&V)", "粘帖(&V)"};
    t.MnuCHDelete = {"", "Delete(&D)", "删除(&D)"};
    t.MnuCHInsert = {"", "&Insert Channel", "插入信道(&I)"};
    t.MnuCHMoveUp = {"", "Move &Up", "上移(&U)"};
    t.MnuCHMoveDown = {"", "Move Do&wn", "下移(&W)"};
    t.mnuEdit = {"", "&Edit", "编辑(E)"};
    t.mnuUndo = {"", "&Undo", "撤销(&U)"};
    t.mnuRedo = {"", "&Redo", "重做(&R)"};
    // %1 takes a step's name, e.g. StepImport gives "&Undo Import Channels".
    t.UndoNamed = {"", "&Undo %1", "撤销 %1(&U)"};
    t.RedoNamed = {"", "&Redo %1", "重做 %1(&R)"};
    // Names of whole-document steps; each is a plain name without placeholders.
    t.StepReadFromRadio = {"", "Read from Radio", "从对讲机读取"};
    t.StepBatch = {"", "Batch Channel Edit", "批信道编辑"};
    t.StepImport = {"", "Import Channels", "导入信道"};
    t.StepTestData = {"", "Factory Test Data", "工厂测试数据"};
    // Two values fill in turn: "Freq" and "3" give "Freq and 3 more".
    t.StepMoreFields = {"", "%1 and %2 more", "%1 等 %2 项"};
    // Each pair holds a one-channel text without a placeholder and a many-channel text whose %1
    // takes the count, so 3 gives "Cut 3 channels".
    t.StepCut = {
        {{"", "Cut 1 channel", "剪切 1 个信道"}, {"", "Cut %1 channels", "剪切 %1 个信道"}}};
    t.StepPaste = {
        {{"", "Paste 1 channel", "粘贴 1 个信道"}, {"", "Paste %1 channels", "粘贴 %1 个信道"}}};
    t.StepDelete = {
        {{"", "Delete 1 channel", "删除 1 个信道"}, {"", "Delete %1 channels", "删除 %1 个信道"}}};
    t.StepMoveUp = {{{"", "Move 1 channel up", "上移 1 个信道"},
                     {"", "Move %1 channels up", "上移 %1 个信道"}}};
    t.StepMoveDown = {{{"", "Move 1 channel down", "下移 1 个信道"},
                       {"", "Move %1 channels down", "下移 %1 个信道"}}};
    // Inserting has a single text, with no channel count.
    t.StepInsert = {"", "Insert Channel", "插入信道"};
    t.mnuChannelInfo = {"", "&Channel Information", "信道信息(&C)"};
    t.mnuOptFeature = {"", "&Function Setup", "功能设定(&O)"};
    t.mnuKeyAssignm = {"", "&Key Setting", "键设置(&K)"};
    t.mnuScanInfo = {"", "&Scan Information", "扫描信息(&S)"};
    t.mnuDTMF = {"", "&DTMF", "DTMF(双音多频)(&D)"};
    t.mnuFleetSync = {"", "&Fleet Sync", "Fleet Sync(队列同步)(&F)"};
    t.mnuTestFre = {"", "&Test FreQuence", "测试频率(&T)"};
    t.mnuEmbeddedMsg = {"", "Embedded &Message", "嵌入信息(&M)"};
    t.mnuEMG = {"", "&Local Message", "本机信息(&L)"};
    t.mnuTestData = {"", "Test Data &Information", "测试数据(&I)"};
    t.MnuBatch = {"", "&Batch ChannelEdit", "批信道编辑(&B)"};
    t.mnuProgram = {"", "&Program", "编程(&P)"};
    t.mnuReadFromRadio = {"", "&Read from Radio", "从对讲机读取数据(&R)"};
    t.mnuWriteToRadio = {"", "&Write to Radio", "向对讲机写入数据(&W)"};
    t.mnuMWriteToRadio = {"", "Write to &Group of Radios", "成批向对讲机写入数据(&G)"};
    t.mnuTest = {"", "&Test Mode", "测试模式(&T)"};
    t.MnuProPassWord = {"", "&PassWord", "密码(&P)"};
    t.mnuTools = {"", "&Tools", "工具(&T)"};
    t.mnuRadioInfo = {"", "&Radio Information", "对讲机信息(&R)"};
    t.mnuSetRadioInfo = {"", "&Set Radio Information", "设置对讲机信息(&S)"};
    t.mnuSet = {"", "&Setting", "设置(&S)"};
    t.mnuComm = {"", "Set &COM", "串口设置(&C)"};
    t.mnuLanguage = {"", "Set &Language", "语言设置(&L)"};
    t.mnuVerifyAfterWrite = {"", "&Verify After Write", "写入后校验(&V)"};
    t.mnuBackupBeforeWrite = {"", "Back &Up Radio Before Write", "写入前备份(&U)"};
    t.mnuView = {"", "&View", "视图(&V)"};
    t.mnuTreeView = {"", "Tree &View", "树视图(&V)"};
    t.mnuViewToolbar = {"", "&Toolbar", "工具栏(&T)"};
    t.mnuViewStatusBar = {"", "&Status Bar", "状态栏(&S)"};
    t.mnuWindow = {"", "&Window", "窗口(&W)"};
    t.mnuWindowCascade = {"", "&Cascade", "层叠(&C)"};
    t.mnuWindowTileVertical = {"", "Tile Windows &Vertically", "纵向平铺窗口(&V)"};
    t.mnuWindowTileHorizontal = {"", "Tile Windows &Horizontally", "横向平铺窗口(&H)"};
    t.mnuWindowArrangeIcons = {"", "&Arrange Icons", "排列图标(&A)"};
    t.mnuCloseAll = {"", "Close All &Windows", "关闭所有窗口(&W)"};
    t.mnuHelp = {"", "&Help", "帮助(&H)"};
    t.mnuHelpTopic = {"", "&Help topics", "帮助主题(&H)"};
    t.mnuHelpAbout = {"", "&About Orvik", "关于 Orvik(&A)"};
}

} // namespace

// The three loaders set disjoint fields, so their order does not matter; after this call every
// MainTexts table, LanguageNames included, is filled.
void LoadMainWindowTexts(MainTexts& t) {
    loadShellTexts(t);
    loadAboutTexts(t);
    loadMenuCaptions(t);
}

} // namespace orvik
