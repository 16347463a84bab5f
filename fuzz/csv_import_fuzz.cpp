// Any text as a channel file imported into the demo document: the document stays one a
// radio can take, an import that brings nothing changes nothing, and the result exports
// and imports back onto itself unchanged.
#include "exchange/channel_csv_export.h"
#include "exchange/channel_csv_import.h"
#include "exchange/csv_frequency.h"
#include "fuzz_context.h"
#include "link/radio_image.h"
#include "radiosim/demo_memory.h"

#include <cmath>
#include <cstdlib>
#include <set>
#include <string_view>

namespace {

using namespace orvik;

bool inBand(const ModelState& model, std::string_view stored) {
    const auto hz = StoredHz(stored);
    return hz && stored.size() == 8 && *hz >= std::llround(model.BandLow * 1e6) &&
           *hz <= std::llround(model.BandHigh * 1e6);
}

void checkSound(const AppContext& ctx) {
    const CodePlug& plug = ctx.doc.working;
    if (plug.ChannelCount < 0 || plug.ChannelCount > kMaxChannels)
        std::abort();
    std::set<int> numbers;
    for (int i = 0; i < plug.ChannelCount; ++i) {
        const ChannelRecord& ch = plug.Channels[static_cast<std::size_t>(i)];
        if (ch.ChannelNumber < 1 || ch.ChannelNumber > kMaxChannels ||
            !numbers.insert(ch.ChannelNumber).second)
            std::abort();
        const std::string tx = ch.TxFrequency.value();
        if (!inBand(ctx.model, ch.RxFrequency.value()) ||
            (tx != "FFFFFFFF" && !inBand(ctx.model, tx)))
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    fuzz::FuzzApp app;
    auto& ctx = app.ctx;
    DecodeImage(radiosim::DemoMemory(), "RM40A", 2, ctx.doc.working, ctx.doc.workingCompanion,
                ctx.model);
    checkSound(ctx);
    // Once through its own export first: what the layout does not carry (an encode tone on
    // a channel without TX) is settled, so that what follows can be compared exactly.
    ImportChannelsCsv(ctx, ExportChannelsCsv(ctx.doc.working), false);
    const CodePlug before = ctx.doc.working;
    // The first byte chooses the mode and the language, the rest is the file.
    const bool replaceAll = data[0] & 1;
    ctx.lang.LanguageIndex = data[0] & 2 ? kChinese : kEnglish;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    const CsvImportResult result = ImportChannelsCsv(ctx, text, replaceAll);
    if (result.imported == 0 && !(ctx.doc.working == before))
        std::abort();
    if (!result.usable && (result.error.empty() || result.imported != 0))
        std::abort();
    checkSound(ctx);

    const CodePlug imported = ctx.doc.working;
    ImportChannelsCsv(ctx, ExportChannelsCsv(imported), false);
    if (!(ctx.doc.working.Channels == imported.Channels))
        std::abort();
    return 0;
}
