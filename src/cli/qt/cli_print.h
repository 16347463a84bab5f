#pragma once

#include <string>

namespace orvik {

struct AppContext;
struct CliOptions;

// orvik-cli print: the report of an opened document as a PDF. Returns the exit status
// (0 written, 1 failed with nothing left at the PDF's path, 2 an unknown section name).
int RunPrintCommand(AppContext& ctx, const CliOptions& opts);

} // namespace orvik
