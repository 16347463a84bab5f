#include "platform/int16_file.h"

#include "platform/file_io.h"

#include <algorithm>

namespace orvik {

void DecodeInt16s(std::span<const uint8_t> bytes, std::span<int16_t> values) {
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = static_cast<int16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
}

bool ReadInt16File(const std::filesystem::path& file, std::span<int16_t> values) {
    const auto bytes = ReadFileBytes(file, 2 * values.size());
    if (!bytes || bytes->size() < 2 * values.size())
        return false;
    DecodeInt16s(*bytes, values);
    return true;
}

std::vector<uint8_t> Int16Record(std::span<const int16_t> values, std::size_t totalBytes) {
    std::vector<uint8_t> bytes(std::max(totalBytes, 2 * values.size()), 0);
    for (std::size_t i = 0; i < values.size(); ++i) {
        const auto v = static_cast<uint16_t>(values[i]);
        bytes[2 * i] = static_cast<uint8_t>(v);
        bytes[2 * i + 1] = static_cast<uint8_t>(v >> 8);
    }
    return bytes;
}

bool WriteInt16File(const std::filesystem::path& file, std::span<const int16_t> values,
                    std::size_t totalBytes) {
    // Written at every exit: a file that already holds these bytes is left as it is, so
    // quitting costs no synced write and leaves the file's time alone.
    const auto record = Int16Record(values, totalBytes);
    if (ReadFileBytes(file, record.size()) == record)
        return true;
    return WriteFileWhole(file, record);
}

} // namespace orvik
