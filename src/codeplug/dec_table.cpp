/*
 * Reads dec.tbl whole into `raw` and spreads its first 83 bytes into the 1-based `entries`.
 */
#include "codeplug/dec_table.h"

#include "platform/file_io.h"

#include <algorithm>

namespace orvik {

bool LoadDecTable(DecTable& table, const std::filesystem::path& file) {
    const auto bytes = ReadFileBytes(file, kDecFileSize);
    if (!bytes || bytes->size() < kDecFileSize)
        return false;
    std::copy_n(bytes->begin(), kDecFileSize, table.raw.begin());
    for (std::size_t i = 1; i <= kDecEntries; ++i)
        table.entries[i] = static_cast<int16_t>(table.raw[i - 1] + (i >= 51 ? 256 : 0));
    return true;
}

} // namespace orvik
