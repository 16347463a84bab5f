#pragma once

#include <filesystem>
#include <string>

namespace orvik {

// Starts another installed release of the program and ends this one.
class ReleaseLauncher {
  public:
    virtual ~ReleaseLauncher() = default;
    // Empty on success, else the platform's reason.
    virtual std::string start(const std::filesystem::path& executable) = 0;
    virtual void endProcess() = 0;
};

} // namespace orvik
