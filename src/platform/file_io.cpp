#include "platform/file_io.h"

#include "platform/file_commit.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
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

std::filesystem::path folderOf(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

// A temporary of this save's own beside `target`: created exclusively, so no two saves ever
// share one and none removes another's.
std::error_code writeTemporary(const std::filesystem::path& target, std::span<const uint8_t> bytes,
                               std::filesystem::path& tmp) {
    static unsigned serial = 0;
    const auto stem =
        folderOf(target) / (TemporaryPrefixOf(target) + "-" + std::to_string(::getpid()) + "-");
    int fd = -1;
    do {
        tmp = stem;
        tmp += std::to_string(serial++);
        fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    } while (fd < 0 && errno == EEXIST);
    Fd file(fd);
    if (file.get() < 0)
        return lastError();
    if (!writeAll(file.get(), bytes) || ::fsync(file.get()) != 0 || !file.close()) {
        const auto e = lastError();
        ::unlink(tmp.c_str());
        return e;
    }
    return {};
}

// Saves into one folder take turns, so two saves of one file never mix their files and each
// knows whether its own content went into place. The lock goes with the process: a killed
// save never leaves the folder locked. Where the file system has no locks, saves go on
// without.
class FolderLock {
  public:
    explicit FolderLock(const std::filesystem::path& folder)
        : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (fd_.get() >= 0)
            while (::flock(fd_.get(), LOCK_EX) != 0 && errno == EINTR) {
            }
    }

  private:
    Fd fd_;
};

// What killed saves left: a record's renames are finished, and temporaries no live save owns
// (the lock is held) go.
std::error_code settleLeftovers(std::span<const FileWrite> files) {
    if (const auto e = FinishCommit(files.front().file))
        return e;
    std::vector<std::string> prefixes{TemporaryPrefixOf(CommitRecordOf(files.front().file))};
    for (const auto& f : files)
        prefixes.push_back(TemporaryPrefixOf(f.file));
    std::error_code ec;
    for (const auto& entry :
         std::filesystem::directory_iterator(folderOf(files.front().file), ec)) {
        const auto name = entry.path().filename().string();
        for (const auto& prefix : prefixes)
            if (name == prefix || name.starts_with(prefix + "-"))
                std::filesystem::remove(entry.path(), ec);
    }
    return {};
}

bool inOneFolder(std::span<const FileWrite> files) {
    for (const auto& f : files)
        if (folderOf(f.file) != folderOf(files.front().file))
            return false;
    return true;
}

std::error_code putInPlace(std::span<const CommitEntry> moves) {
    for (std::size_t i = 0; i < moves.size(); ++i) {
        if (::rename(moves[i].temporary.c_str(), moves[i].target.c_str()) != 0) {
            const auto failure = lastError();
            for (std::size_t j = i; j < moves.size(); ++j)
                ::unlink(moves[j].temporary.c_str());
            return failure;
        }
    }
    return {};
}

} // namespace

void SyncFolderOf(const std::filesystem::path& file) {
    Fd fd(::open(folderOf(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0)
        ::fsync(fd.get());
}

std::optional<std::vector<uint8_t>> ReadFileBytes(const std::filesystem::path& file,
                                                  std::size_t limit) {
    // Non-blocking, so that opening a FIFO returns at once; it is refused just below.
    Fd fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat st {};
    if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    // Sized by the file, not the limit: a limit of a megabyte would be a megabyte zeroed
    // for every small settings file. One byte over is how a file past the limit shows.
    const std::size_t cap = limit + 1;
    const auto expected = static_cast<std::size_t>(std::max<off_t>(st.st_size, 0)) + 1;
    std::vector<uint8_t> bytes(std::min(cap, std::max<std::size_t>(expected, 256)));
    std::size_t got = 0;
    for (;;) {
        if (got == bytes.size()) {
            if (bytes.size() == cap)
                break;
            bytes.resize(std::min(cap, bytes.size() * 2));
        }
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

std::error_code WriteFilesTogether(std::span<const FileWrite> files) {
    if (files.empty())
        return {};
    for (const auto& f : files)
        if (const auto e = checkTarget(f.file))
            return e;
    const FolderLock lock(folderOf(files.front().file));
    if (const auto e = settleLeftovers(files))
        return e;
    std::vector<CommitEntry> moves;
    for (const auto& f : files) {
        std::filesystem::path tmp;
        if (const auto e = writeTemporary(f.file, f.bytes, tmp)) {
            for (const auto& m : moves)
                ::unlink(m.temporary.c_str());
            return e;
        }
        moves.push_back({tmp, f.file});
    }
    // One rename is whole by itself; several need the record to be whole together.
    const bool recorded = moves.size() > 1 && inOneFolder(files);
    const auto record = CommitRecordOf(files.front().file);
    if (recorded) {
        const auto bytes = CommitRecordBytes(moves);
        std::filesystem::path tmp;
        auto e = writeTemporary(record, bytes, tmp);
        if (!e && ::rename(tmp.c_str(), record.c_str()) != 0) {
            e = lastError();
            ::unlink(tmp.c_str());
        }
        if (e) {
            for (const auto& m : moves)
                ::unlink(m.temporary.c_str());
            return e;
        }
        SyncFolderOf(record);
    }
    if (const auto e = putInPlace(moves)) {
        // What was not moved is gone, so the record would name nothing new: the files
        // moved already stay, as they would have without it.
        ::unlink(record.c_str());
        return e;
    }
    for (const auto& f : files)
        SyncFolderOf(f.file);
    if (recorded) {
        ::unlink(record.c_str());
        SyncFolderOf(record);
    }
    return {};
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

void KeepFileSizeLimitAnError() {
    std::signal(SIGXFSZ, SIG_IGN);
}

bool WriteFileWhole(const std::filesystem::path& file, std::span<const uint8_t> bytes) {
    const FileWrite one{file, bytes};
    return !WriteFilesTogether(std::span<const FileWrite>(&one, 1));
}

} // namespace orvik
