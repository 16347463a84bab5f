#pragma once

#include <optional>
#include <string>
#include <vector>

namespace orvik::test {

struct ProcessResult {
    std::optional<int> status; // nothing when it did not end by itself in time
    std::string out;
    std::string err;
};

// Runs a program of the build to its end with standard input from /dev/null.
ProcessResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                         int guardSeconds = 60);

} // namespace orvik::test
