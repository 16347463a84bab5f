#include "cli/print_handover.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace orvik {

int HandOverToPrintProgram(char** argv) {
    // The running program's own file, wherever it was started from (a link in bin/, a
    // relative path, the search path): the print program lies beside it.
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    const std::string program = (self.parent_path() / "orvik-cli-print").string();
    if (!ec) {
        argv[0] = const_cast<char*>(program.c_str());
        ::execv(program.c_str(), argv);
    }
    std::fprintf(stderr, "orvik-cli: the print program %s could not be started: %s\n",
                 program.c_str(), std::strerror(ec ? ec.value() : errno));
    return 1;
}

} // namespace orvik
