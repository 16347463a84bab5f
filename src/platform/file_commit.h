#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <system_error>
#include <vector>

namespace orvik {

// Files saved together (a data file and the files beside it) are renamed into place one
// after the other. Before the first rename, a commit record beside the first file names each
// temporary and the file it becomes; it goes once every rename is done. A save that dies
// between two renames leaves the record behind: the next save of that file finishes the
// renames before anything else, and an open meanwhile reads each file from where the record
// says its new content is. So a crash at any point leaves the old files or the new ones,
// never a mix.
//
// Records hold bare file names: every file of the group lies in the first one's folder,
// and a temporary's name is always its file's name with a suffix, so a damaged or planted
// record can move nothing into place but a file's own temporary.

struct CommitEntry {
    std::filesystem::path temporary;
    std::filesystem::path target;
};

std::filesystem::path CommitRecordOf(const std::filesystem::path& first);
// The name a temporary of `target` starts with; a unique suffix follows.
std::string TemporaryPrefixOf(const std::filesystem::path& target);

// The record's content; the save writes it as it writes any file, through a temporary
// moved into place, so the record is there whole or not at all.
std::vector<uint8_t> CommitRecordBytes(std::span<const CommitEntry> entries);
// The entries of the record beside `first` (empty when there is none or it is not one).
std::vector<CommitEntry> ReadCommitRecord(const std::filesystem::path& first);
// Moves every temporary the record names, and that is still there, into place, then drops
// the record; a rename that fails keeps the record for the next try. Only for a save that
// holds the folder's lock.
std::error_code FinishCommit(const std::filesystem::path& first);

// Where the current content of `file`, saved in the group that begins with `first`, is to be
// read: its temporary while a record names one that is still there, else the file itself.
std::filesystem::path SettledFile(const std::filesystem::path& first,
                                  const std::filesystem::path& file);

} // namespace orvik
