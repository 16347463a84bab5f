/*
 * Appends text with one open, a write loop, an fsync and a close, and returns the first error that
 * any step reports.
 */
#include "platform/append_file.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace orvik {

std::error_code AppendSynced(const std::filesystem::path& file, std::string_view text) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    if (fd < 0)
        return {errno, std::generic_category()};
    std::error_code error;
    while (!text.empty() && !error) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        // A write interrupted by a signal is retried with the same remaining text.
        if (n < 0 && errno == EINTR)
            continue;
        // A write of zero bytes counts as ENOSPC, so the loop never spins without progress.
        if (n <= 0)
            error = {n == 0 ? ENOSPC : errno, std::generic_category()};
        else
            text.remove_prefix(static_cast<std::size_t>(n));
    }
    if (!error && ::fsync(fd) != 0)
        error = {errno, std::generic_category()};
    // A close error is kept only when no earlier step failed.
    if (::close(fd) != 0 && !error)
        error = {errno, std::generic_category()};
    return error;
}

} // namespace orvik
