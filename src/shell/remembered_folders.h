#pragma once

#include "codeplug/document.h"

#include <string>
#include <vector>

namespace orvik {

// The folder a file dialog starts in: the document's own, or for an untitled document the
// folder of the last document opened or saved (`recent`, newest first); "" when there is
// neither, which leaves it to the dialog.
std::string DocumentFolder(const Document& doc, const std::vector<std::string>& recent);

// A file named after the document with `extension` (".csv", ".pdf") in DocumentFolder.
std::string ProposedFile(const Document& doc, const std::vector<std::string>& recent,
                         const std::string& extension);

} // namespace orvik
