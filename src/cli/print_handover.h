#pragma once

namespace orvik {

// orvik-cli's printing runs in a program of its own beside it, orvik-cli-print, which
// alone carries the report's fonts and PDF writer: every other command starts without
// them, in half the memory. This process becomes that program, with the same arguments;
// the call returns (status 1) only when it cannot be started, having said why.
int HandOverToPrintProgram(char** argv);

} // namespace orvik
