#pragma once

#include "text/text_table.h"

namespace orvik {

// What the program says as a desktop program: recent files, dropped files, the user guide,
// the names of its files and of the virtual radio.
struct DesktopTexts {
    TextTable mnuRecentFiles, RecentFileGone; // "%1" takes the file
    TextTable DropNotAFile, DropSeveral;
    TextTable DropNotDataFile; // "%1" takes the file
    TextTable TreePanelClose;
    TextTable VirtualRadio;
    TextTable DataFileType, TestDataFileType;
    TextTable GuideMissing; // "%1" the guide's file
};

void LoadDesktopTexts(DesktopTexts& t);

} // namespace orvik
