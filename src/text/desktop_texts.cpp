/*
 * Fills what the program says as a desktop program: recent files, dropped files, its file type
 * names and the user guide. Each table leaves slot 0 empty, with English in slot 1 and Chinese in
 * slot 2.
 */
#include "text/desktop_texts.h"

namespace orvik {

void LoadDesktopTexts(DesktopTexts& t) {
    t.mnuRecentFiles = {"", "Recent &Files", "最近的文件(&F)"};
    t.RecentFileGone = {"", "%1 no longer exists. It is taken off the list of recent files.",
                        "%1 已不存在，已从最近的文件列表中删除。"};
    t.DropNotAFile = {"", "Only a data file can be dropped here; this is not a file.",
                      "这里只能拖入数据文件，拖入的不是文件。"};
    t.DropSeveral = {"", "Drop one data file at a time.", "一次只能拖入一个数据文件。"};
    // FillIn replaces %1 with the dropped file in either language alike.
    t.DropNotDataFile = {"", "%1 was not opened: only Orvik data files (*.dat) open here.",
                         "未打开 %1：这里只能打开 Orvik 数据文件（*.dat）。"};
    t.TreePanelClose = {"", "Close", "关闭"};
    t.VirtualRadio = {"", "Virtual radio", "虚拟对讲机"};
    t.DataFileType = {"", "Orvik data file", "Orvik 数据文件"};
    t.TestDataFileType = {"", "Orvik test data file", "Orvik 测试数据文件"};
    t.GuideMissing = {"", "The user guide is not installed: %1 is missing.",
                      "未安装用户指南：找不到 %1。"};
}

} // namespace orvik
