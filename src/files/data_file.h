#pragma once

#include "codeplug/codeplug.h"
#include "codeplug/document.h"

#include <filesystem>
#include <functional>
#include <string>

namespace orvik {

struct FileScope;

// radio.dat goes with radio.NVD beside it: the file name's extension is replaced, or .NVD
// appended to a name without one.
std::filesystem::path CompanionPath(const std::filesystem::path& dataFile);

// Opens a data file with every check. On success the document is the file's, the
// `show` step (opening the channel windows) runs while range warnings are silenced, and
// DocumentPath becomes `path`. On any refusal the document stays exactly as it was.
bool OpenDocument(const FileScope& ctx, const std::filesystem::path& path,
                  const std::function<void()>& show = {});

// Writes the document whole to `path` and its companion file beside it. A failure shows
// "file error.", tells `why` (when given), and leaves the document counted as modified and
// every file on disk as it was.
bool SaveDocument(const FileScope& ctx, const std::filesystem::path& path,
                  std::string* why = nullptr);

// Writes a record and its companion to `path` and beside it, all or nothing, without
// touching the document; empty on success, else the reason.
std::string WriteDataFilePair(const CodePlug& plug, const CompanionSettings& companion,
                              const std::filesystem::path& path);

// "Data File (*.dat)" in the current language.
std::string DataFileFilter(const FileScope& ctx);
// Asks for a name (offering DocumentPath) and saves there; false when cancelled or failed.
bool SaveAs(const FileScope& ctx);
// Saves to DocumentPath, or asks for a name first while the document is untitled.
bool SaveOrSaveAs(const FileScope& ctx);

bool LoadTemplate(const FileScope& ctx, const std::filesystem::path& path);
// As LoadTemplate, but the template's channels are dropped and it takes the current
// model and band.
bool LoadFallbackTemplate(const FileScope& ctx, const std::filesystem::path& path);

// True when there is nothing to lose: the working copy matches the saved copy in
// everything the user can change.
bool IsUnchanged(const Document& doc);

} // namespace orvik
