#pragma once

#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace orvik::test {

struct ProcessResult {
    std::optional<int> status; // nothing when it did not end by itself in time
    std::string out;
    std::string err;
};

// Starts `program` with standard input from /dev/null and its output on `out` and `err`
// (-1: /dev/null). The process id, or -1 when it could not be started.
pid_t SpawnProgram(const std::string& program, const std::vector<std::string>& args, int out,
                   int err);

// Runs a program of the build to its end with standard input from /dev/null.
ProcessResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                         int guardSeconds = 60);

} // namespace orvik::test
