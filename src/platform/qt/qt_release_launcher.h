/*
 * Qt version of ReleaseLauncher: starts another release detached, then ends this process.
 */
#pragma once

#include "platform/release_launcher.h"

namespace orvik {

class QtReleaseLauncher : public ReleaseLauncher {
  public:
    std::string start(const std::filesystem::path& executable) override;
    void endProcess() override;
};

} // namespace orvik
