#pragma once

#include "app/app_context.h"
#include "files/data_file.h"

#include <csignal>
#include <filesystem>
#include <sys/resource.h>

namespace orvik::test {

// A save under a 1000-byte file-size limit: it fails as on a full disk half-way through a
// write, and the limit holds for this process only while the save runs.
inline bool SaveWithFullDisk(AppContext& ctx, const std::filesystem::path& target) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit tiny = old;
    tiny.rlim_cur = 1000;
    setrlimit(RLIMIT_FSIZE, &tiny);
    const bool saved = SaveDocument(ctx, target);
    setrlimit(RLIMIT_FSIZE, &old);
    return saved;
}

} // namespace orvik::test
