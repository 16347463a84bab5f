#include "files/file_cause.h"

#include "files/file_scope.h"
#include "text/fill_in.h"
#include "text/message_texts.h"

#include <unistd.h>

namespace orvik {

std::string FileCause(const FileScope& ctx, const std::filesystem::path& path,
                      std::error_code why) {
    const auto& msg = ctx.msg;
    using E = std::errc;
    const TextTable* text = &msg.FileOtherCause;
    if (why == E::no_such_file_or_directory || why == E::not_a_directory)
        text = &msg.FileNotFound;
    else if (why == E::is_a_directory)
        text = &msg.FileIsFolder;
    else if (why == E::permission_denied || why == E::operation_not_permitted ||
             why == E::read_only_file_system)
        text = &msg.FileDenied;
    else if (why == E::no_space_on_device || why == E::file_too_large)
        text = &msg.FileDiskFull;
    else if (why == E::invalid_argument)
        text = &msg.FileNotRegular;
    return FillIn(ctx.tr(*text), {path.string(), why.message()});
}

std::error_code ReadFailure(const std::filesystem::path& path) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (ec)
        return ec;
    if (std::filesystem::is_directory(status))
        return std::make_error_code(std::errc::is_a_directory);
    if (!std::filesystem::is_regular_file(status))
        return std::make_error_code(std::errc::invalid_argument);
    if (::access(path.c_str(), R_OK) != 0)
        return std::make_error_code(std::errc::permission_denied);
    return std::make_error_code(std::errc::io_error);
}

} // namespace orvik
