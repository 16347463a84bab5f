/*
 * Loads and saves a radio memory image as a whole file of exactly memory.size() bytes.
 */
#include "memory_file.h"

#include "platform/file_io.h"

#include <algorithm>

namespace orvik::radiosim {

std::string LoadMemoryFile(const std::filesystem::path& file, Memory& memory) {
    std::error_code ec;
    // Only a file known not to exist returns with no error and the memory untouched. If the
    // existence check itself fails, the read below reports the problem.
    if (!std::filesystem::exists(file, ec) && !ec)
        return {};
    const auto bytes = ReadFileBytes(file, memory.size());
    if (!bytes)
        return "cannot read " + file.string();
    // A file of any other size is rejected before copying, so the memory stays as it was.
    if (bytes->size() != memory.size())
        return file.string() + " holds " + std::to_string(bytes->size()) + " bytes instead of " +
               std::to_string(memory.size());
    std::copy(bytes->begin(), bytes->end(), memory.begin());
    return {};
}

bool SaveMemoryFile(const std::filesystem::path& file, const Memory& memory) {
    return WriteFileWhole(file, memory);
}

} // namespace orvik::radiosim
