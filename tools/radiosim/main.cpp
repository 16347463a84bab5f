/*
 * Starts the radio simulator. Help exits with 0, and a usage error exits with 2. One VirtualRadio
 * is built for the main options and one for each of nextRadios. Each radio is seeded from the demo
 * memory, a memory file, a password, a test block and a serial number where given, and the radios
 * are gathered into a VirtualFleet. The program then opens a pseudo-terminal, prints its slave
 * path, and hands everything to Serve.
 */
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

    std::vector<const SimOptions*> described{&options};
    for (const auto& next : options.nextRadios)
        described.push_back(&next);
    std::vector<VirtualRadio> radios;
    std::vector<std::optional<std::filesystem::path>> memoryFiles;
    for (const SimOptions* o : described) {
        VirtualRadio& radio = radios.emplace_back(o->identity, o->faults);
        // The demo image goes in before the memory file. An existing file overwrites it, while a
        // missing file leaves the demo in place.
        if (o->demo)
            radio.memory() = DemoMemory();
        if (o->memoryFile) {
            if (const auto error = LoadMemoryFile(*o->memoryFile, radio.memory()); !error.empty()) {
                std::cerr << "orvik-radiosim: " << error << "\n";
                return 1;
            }
        }
        if (o->password)
            radio.setPassword(*o->password);
        if (o->testBlock)
            radio.setTestBlock(*o->testBlock);
        if (o->serialNumber)
            radio.setSerialNumber(*o->serialNumber);
        // memoryFiles[i] belongs to radios[i]. Serve relies on this order to save each radio to
        // its own file.
        memoryFiles.push_back(o->memoryFile);
    }
    VirtualFleet fleet(std::move(radios), options.gap);

    // The mask returned here goes to ppoll in Serve, which applies it only while it waits.
    const sigset_t waitMask = HoldStopSignals();
    const auto pty = OpenPseudoTerminal();
    if (!pty) {
        std::cerr << "orvik-radiosim: cannot open a pseudo-terminal: " << std::strerror(errno)
                  << "\n";
        return 1;
    }
    // std::endl flushes, so a script reading stdout gets the path before serving starts.
    std::cout << pty->slavePath << std::endl;
    return Serve(fleet, *pty, {options.pace, std::move(memoryFiles), waitMask});
}
