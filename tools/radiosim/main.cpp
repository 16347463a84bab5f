#include "memory_file.h"
#include "pseudo_terminal.h"
#include "pty_server.h"
#include "radiosim/demo_memory.h"
#include "sim_options.h"
#include "stop_signals.h"

#include <cerrno>
#include <cstring>
#include <iostream>

using namespace orvik::radiosim;

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const auto parsed = ParseOptions(args);
    if (std::holds_alternative<HelpRequest>(parsed)) {
        std::cout << kUsage;
        return 0;
    }
    if (const auto* error = std::get_if<UsageError>(&parsed)) {
        std::cerr << "orvik-radiosim: " << error->message << "\n"
                  << "Try 'orvik-radiosim --help'.\n";
        return 2;
    }
    const auto& options = std::get<SimOptions>(parsed);

    VirtualRadio radio(options.identity, options.faults);
    if (options.demo)
        radio.memory() = DemoMemory();
    if (options.memoryFile) {
        if (const auto error = LoadMemoryFile(*options.memoryFile, radio.memory());
            !error.empty()) {
            std::cerr << "orvik-radiosim: " << error << "\n";
            return 1;
        }
    }
    if (options.password)
        radio.setPassword(*options.password);
    if (options.testBlock)
        radio.setTestBlock(*options.testBlock);

    const sigset_t waitMask = HoldStopSignals();
    const auto pty = OpenPseudoTerminal();
    if (!pty) {
        std::cerr << "orvik-radiosim: cannot open a pseudo-terminal: " << std::strerror(errno)
                  << "\n";
        return 1;
    }
    std::cout << pty->slavePath << std::endl;
    return Serve(radio, *pty, {options.pace, options.memoryFile, waitMask});
}
