#pragma once

#include "files/file_scope.h"
#include "link/link_state.h"
#include "platform/settings.h"

namespace orvik {

struct WriteRunTexts;

// What a transfer reads and changes: the document and its files, the link's own state,
// the port setting and the radio flags, and the words that name what a verify found.
struct LinkScope : FileScope {
    LinkState& link;
    Settings& settings;
    const WriteRunTexts& writeRun;
    DiffScope diff;
};

} // namespace orvik
