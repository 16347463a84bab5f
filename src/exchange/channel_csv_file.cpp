#include "exchange/channel_csv_file.h"

#include "exchange/channel_csv_export.h"
#include "platform/file_io.h"

#include <span>

namespace orvik {

std::optional<std::string> ReadChannelsCsvFile(const std::filesystem::path& file) {
    return ReadTextFile(file, kCsvFileLimit);
}

std::error_code WriteChannelsCsvFile(const CodePlug& plug, const std::filesystem::path& file) {
    const std::string text = ExportChannelsCsv(plug);
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const FileWrite write{file, std::span(bytes, text.size())};
    return WriteFilesTogether(std::span(&write, 1));
}

} // namespace orvik
