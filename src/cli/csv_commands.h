#pragma once

#include "cli/cli_options.h"

namespace orvik {

struct AppContext;

// orvik-cli export-csv: the channels of opts.file written to opts.otherFile, which is
// replaced only with --force. The exit status: 0 written, 1 not.
int ExportCsvCommand(AppContext& ctx, const CliOptions& opts);

// orvik-cli import-csv: the channels of opts.otherFile brought into opts.file and saved
// (into opts.output when given). Each refused row is one line on stderr. The exit status:
// 0 every row imported, 1 a row refused (the rest are saved) or nothing imported (nothing
// is saved).
int ImportCsvCommand(AppContext& ctx, const CliOptions& opts);

// orvik-cli stock: one line per channel plan shipped in the program folder, with its
// channel count, its frequencies and its path. The exit status: 0, or 1 when there are none.
int StockCommand(AppContext& ctx);

} // namespace orvik
