// How long the channel exchange takes: sixteen channels out and back in, and large files
// from a tool with many more memories than this radio, whose rows are nearly all refused.
// The large file at two sizes shows the cost per row stays flat as the file grows.
#include "exchange/channel_csv_export.h"
#include "exchange/channel_csv_import.h"
#include "support/bench_app.h"

#include <string>

namespace {

// `rows` memories as the peer tool writes them: a note now and then, watt figures, and a
// tone column of its own for each mode.
std::string memories(int rows) {
    std::string text = "# many memories\r\nLocation,Name,Frequency,Duplex,Offset,Tone,rToneFreq,"
                       "cToneFreq,Mode,Power\r\n";
    for (int n = 0; n < rows; ++n) {
        if (n % 100 == 0)
            text += "# bank " + std::to_string(n / 100) + "\r\n";
        text += std::to_string(n) + ",\"Memory, " + std::to_string(n) + "\",446." +
                std::to_string(100000 + n % 900000).substr(1) +
                ",-,5.000000,TSQL,88.5,67.5,FM,5.0W\r\n";
    }
    return text;
}

} // namespace

int main() {
    using namespace orvik;
    bench::BenchApp b;
    std::string exported;
    bench::Report("export 16 channels", [&] { exported = ExportChannelsCsv(b.ctx.doc.working); });
    bench::Report("import 16 channels back", [&] { ImportChannelsCsv(b.ctx, exported, false); });

    for (const int rows : {1000, 10000}) {
        const std::string large = memories(rows);
        std::size_t refused = 0;
        const std::string what = "import " + std::to_string(rows) + " rows (16 usable)";
        bench::Report(what.c_str(),
                      [&] { refused = ImportChannelsCsv(b.ctx, large, false).report.size(); });
        std::printf("  %zu bytes, %zu rows refused\n", large.size(), refused);
    }
    return b.prompter.shown.empty() ? 0 : 1;
}
