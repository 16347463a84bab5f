#include "platform/file_io.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvik {
namespace {

std::error_code lastError() {
    return {errno, std::generic_category()};
}

class Fd {
  public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    // Closing reports the last write-back error, so it is part of a write.
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

  private:
    int fd_;
};

bool writeAll(int fd, std::span<const uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(n));
    }
    return true;
}

constexpr mode_t kAnyWrite = S_IWUSR | S_IWGRP | S_IWOTH;

// Even with the rights to ignore them, a save honours read-only marks: a file or folder
// someone made read-only is not silently replaced.
std::error_code checkTarget(const std::filesystem::path& file) {
    const auto folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0)
        return lastError();
    if (!S_ISDIR(st.st_mode))
        return std::make_error_code(std::errc::not_a_directory);
    if ((st.st_mode & kAnyWrite) == 0 || ::access(folder.c_str(), W_OK) != 0)
        return std::make_error_code(std::errc::permission_denied);
    if (::stat(file.c_str(), &st) != 0)
        return errno == ENOENT ? std::error_code{} : lastError();
    if (S_ISDIR(st.st_mode))
        return std::make_error_code(std::errc::is_a_directory);
    if (!S_ISREG(st.st_mode))
        return std::make_error_code(std::errc::invalid_argument);
    if ((st.st_mode & kAnyWrite) == 0 || ::access(file.c_str(), W_OK) != 0)
        return std::make_error_code(std::errc::permission_denied);
    return {};
}

std::error_code writeTemporary(const std::filesystem::path& tmp, std::span<const uint8_t> bytes) {
    if (::unlink(tmp.c_str()) != 0 && errno != ENOENT)
        return lastError();
    Fd fd(::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666));
    if (fd.get() < 0)
        return lastError();
    if (!writeAll(fd.get(), bytes) || ::fsync(fd.get()) != 0 || !fd.close()) {
        const auto e = lastError();
        ::unlink(tmp.c_str());
        return e;
    }
    return {};
}

void syncFolder(const std::filesystem::path& file) {
    const auto folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    Fd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0)
        ::fsync(fd.get());
}

} // namespace

std::optional<std::vector<uint8_t>> ReadFileBytes(const std::filesystem::path& file,
                                                  std::size_t limit) {
    // Non-blocking, so that opening a FIFO returns at once; it is refused just below.
    Fd fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat st {};
    if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    std::vector<uint8_t> bytes(limit + 1);
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd.get(), bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
    return bytes;
}

std::optional<std::string> ReadTextFile(const std::filesystem::path& file, std::size_t limit) {
    const auto bytes = ReadFileBytes(file, limit);
    if (!bytes || bytes->size() > limit)
        return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

std::filesystem::path TemporaryFor(const std::filesystem::path& file) {
    auto tmp = file;
    tmp += ".orvik-tmp";
    return tmp;
}

std::error_code WriteFilesTogether(std::span<const FileWrite> files) {
    for (const auto& f : files)
        if (const auto e = checkTarget(f.file))
            return e;
    std::size_t written = 0;
    std::error_code failure;
    for (; written < files.size() && !failure; ++written)
        failure = writeTemporary(TemporaryFor(files[written].file), files[written].bytes);
    if (failure) {
        for (std::size_t i = 0; i + 1 < written; ++i)
            ::unlink(TemporaryFor(files[i].file).c_str());
        return failure;
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (::rename(TemporaryFor(files[i].file).c_str(), files[i].file.c_str()) != 0) {
            failure = lastError();
            for (std::size_t j = i; j < files.size(); ++j)
                ::unlink(TemporaryFor(files[j].file).c_str());
            return failure;
        }
    }
    for (const auto& f : files)
        syncFolder(f.file);
    return {};
}

bool WriteFileWhole(const std::filesystem::path& file, std::span<const uint8_t> bytes) {
    const FileWrite one{file, bytes};
    return !WriteFilesTogether(std::span<const FileWrite>(&one, 1));
}

} // namespace orvik
