// How long the channel exchange takes: sixteen channels out and back in, and a large file
// from a tool with many more memories than this radio, whose rows are nearly all refused.
#include "exchange/channel_csv_export.h"
#include "exchange/channel_csv_import.h"
#include "support/bench_app.h"

#include <string>

int main() {
    using namespace orvik;
    bench::BenchApp b;
    std::string exported;
    bench::Report("export 16 channels",
                  [&] { exported = ExportChannelsCsv(b.ctx.doc.working); });
    bench::Report("import 16 channels back", [&] { ImportChannelsCsv(b.ctx, exported, false); });

    std::string large = "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,Mode\r\n";
    for (int n = 0; n < 10000; ++n)
        large += std::to_string(n) + ",\"Memory, " + std::to_string(n) + "\",446." +
                 std::to_string(100000 + n % 900000).substr(1) + ",-,5.000000,Tone,88.5,FM\r\n";
    std::size_t refused = 0;
    bench::Report("import 10000 rows (16 usable)",
                  [&] { refused = ImportChannelsCsv(b.ctx, large, false).report.size(); });
    std::printf("%zu bytes, %zu rows refused\n", large.size(), refused);
    return b.prompter.shown.empty() ? 0 : 1;
}
