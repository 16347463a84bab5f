#pragma once

#include "text/desktop_texts.h"

#include <optional>
#include <string>
#include <vector>

namespace orvik {

// What a drop on the main window brings: the local files it names, and how many of its
// items are no local file (a web address, a piece of text).
struct Drop {
    std::vector<std::string> files;
    int others = 0;
};

// The one data file a drop opens, or the message that says why it opens nothing.
struct DropVerdict {
    std::optional<std::string> file;
    std::string refusal;
};
DropVerdict JudgeDrop(const Drop& drop, const DesktopTexts& t, const LanguageState& lang);

} // namespace orvik
