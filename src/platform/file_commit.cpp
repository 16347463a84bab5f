/*
 * Names, encodes, parses and replays the commit records of grouped saves. CommitRecordBytes turns
 * entries into NUL-ended bare names, and ReadCommitRecord parses them back into full paths in the
 * first file's folder. FinishCommit and SettledFile both go through ReadCommitRecord, so a
 * rejected record acts as no record at all.
 */
#include "platform/file_commit.h"

#include "platform/file_io.h"

#include <cerrno>
#include <cstdio>
#include <string_view>

namespace orvik {
namespace {

constexpr std::string_view kMagic = "orvik-commit 1";
// A record names a few files; anything larger is not one.
constexpr std::size_t kRecordLimit = 64 * 1024;

// A bare name, as a record holds it: nothing that reaches out of the folder.
bool bareName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

} // namespace

std::filesystem::path CommitRecordOf(const std::filesystem::path& first) {
    auto record = first;
    // The suffix goes after the whole name: "a.dat" gives "a.dat.orvik-commit".
    record += ".orvik-commit";
    return record;
}

std::string TemporaryPrefixOf(const std::filesystem::path& target) {
    return target.filename().string() + ".orvik-tmp";
}

// The magic line, then each temporary and its file, every name ended by a NUL: no file name
// holds one.
std::vector<uint8_t> CommitRecordBytes(std::span<const CommitEntry> entries) {
    std::string text(kMagic);
    text += '\0';
    for (const auto& e : entries) {
        text += e.temporary.filename().string();
        text += '\0';
        text += e.target.filename().string();
        text += '\0';
    }
    return {text.begin(), text.end()};
}

std::vector<CommitEntry> ReadCommitRecord(const std::filesystem::path& first) {
    const auto bytes = ReadFileBytes(CommitRecordOf(first), kRecordLimit);
    // ReadFileBytes yields up to one byte past the limit, so more than the limit means the file is
    // too large.
    if (!bytes || bytes->size() > kRecordLimit)
        return {};
    std::vector<std::string> names;
    std::string name;
    for (const uint8_t b : *bytes) {
        if (b != 0) {
            name += static_cast<char>(b);
            continue;
        }
        names.push_back(std::move(name));
        name.clear();
    }
    // Bytes after the last NUL, a wrong first name or an even count are rejected: the magic plus
    // pairs is always odd, for example three names for one entry.
    if (!name.empty() || names.empty() || names.front() != kMagic || names.size() % 2 == 0)
        return {};
    const auto folder = first.parent_path();
    std::vector<CommitEntry> entries;
    for (std::size_t i = 1; i + 1 < names.size(); i += 2) {
        const auto& temporary = names[i];
        const auto& target = names[i + 1];
        // The prefix check ties each temporary to its own target, so a name starting
        // "a.dat.orvik-tmp" may only become "a.dat".
        if (!bareName(temporary) || !bareName(target) ||
            !temporary.starts_with(TemporaryPrefixOf(target)))
            return {};
        entries.push_back({folder / temporary, folder / target});
    }
    return entries;
}

std::error_code FinishCommit(const std::filesystem::path& first) {
    std::error_code ec;
    // A named temporary that is no longer there is taken as already renamed and skipped.
    for (const auto& e : ReadCommitRecord(first))
        if (std::filesystem::is_regular_file(e.temporary, ec) &&
            std::rename(e.temporary.c_str(), e.target.c_str()) != 0)
            return {errno, std::generic_category()};
    // The folder is synced before the record goes, so the renames are durable first; a failed
    // removal is ignored.
    SyncFolderOf(first);
    std::filesystem::remove(CommitRecordOf(first), ec);
    return {};
}

std::filesystem::path SettledFile(const std::filesystem::path& first,
                                  const std::filesystem::path& file) {
    std::error_code ec;
    // A match needs the same name and folder and a temporary that is still present.
    for (const auto& e : ReadCommitRecord(first))
        if (e.target.filename() == file.filename() &&
            e.target.parent_path() == file.parent_path() &&
            std::filesystem::is_regular_file(e.temporary, ec))
            return e.temporary;
    return file;
}

} // namespace orvik
