/*
 * Reads and writes channel files around the exchange text. Reading caps the size at kCsvFileLimit
 * and tells a file that is too large apart from other failures. Writing hands the exported text to
 * WriteFilesTogether as a single file.
 */
#include "exchange/channel_csv_file.h"

#include "exchange/channel_csv_export.h"
#include "exchange/csv_scope.h"
#include "exchange/csv_texts.h"
#include "platform/file_io.h"
#include "text/file_cause_text.h"
#include "text/fill_in.h"

#include <span>

namespace orvik {

std::optional<std::string> ReadChannelsCsvFile(const std::filesystem::path& file,
                                               std::error_code* why) {
    auto text = ReadTextFile(file, kCsvFileLimit);
    if (!text && why) {
        std::error_code ec;
        // ec takes up any filesystem errors. A failed file_size also sets ec, so "&& !ec" keeps
        // such a file from counting as too large.
        const bool large = std::filesystem::is_regular_file(file, ec) &&
                           std::filesystem::file_size(file, ec) > kCsvFileLimit && !ec;
        *why = large ? std::make_error_code(std::errc::file_too_large) : ReadFailure(file);
    }
    return text;
}

std::string CsvReadFailureText(const CsvScope& ctx, const std::filesystem::path& file,
                               std::error_code why) {
    if (why == std::errc::file_too_large)
        return FillIn(ctx.tr(ctx.csv.TooLarge), {file.string()});
    return FileCauseText(ctx, ctx.msg, file, why);
}

std::error_code WriteChannelsCsvFile(const CodePlug& plug, const std::filesystem::path& file) {
    const std::string text = ExportChannelsCsv(plug);
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const FileWrite write{file, std::span(bytes, text.size())};
    return WriteFilesTogether(std::span(&write, 1));
}

} // namespace orvik
