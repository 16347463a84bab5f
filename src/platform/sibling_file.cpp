#include "platform/sibling_file.h"

#include <string>

namespace orvik {

std::filesystem::path SiblingFile(const std::filesystem::path& file, std::string_view extension) {
    const std::string name = file.filename().string();
    const auto dot = name.rfind('.');
    // "x.dat" and even a bare ".dat" lose their extension; "x" keeps its whole name.
    const std::string base = dot == std::string::npos ? name : name.substr(0, dot);
    return file.parent_path() / (base + "." + std::string(extension));
}

} // namespace orvik
