#pragma once

#include "link/write_run.h"

#include <filesystem>
#include <functional>

namespace orvik {

struct LinkScope;

// Writes the data file `file` to the radio in place of the open document, as when a backup
// is put back after a cancelled write. The document, its path and the band come back as they
// were when the run ends, before `done` hears of it, and at once when the file cannot be
// opened or the run is refused (the port taken by another command): false then, and `done`
// is not called.
bool WriteFileToRadio(const LinkScope& ctx, WriteRun& run, const std::filesystem::path& file,
                      const WritePlan& plan, std::function<void(const WriteOutcome&)> done);

} // namespace orvik
