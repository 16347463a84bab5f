// Writes the fuzz targets' first inputs: documents and memories from the virtual radio's
// demo, and whole conversations with it, so the fuzzers start deep inside each format.
#include "codeplug/codeplug_layout.h"
#include "exchange/channel_csv_export.h"
#include "fuzz_context.h"
#include "fuzz_link.h"
#include "link/radio_image.h"
#include "link/transfer_engine.h"
#include "platform/file_io.h"
#include "radiosim/demo_memory.h"
#include "radiosim/virtual_radio.h"
#include "codeplug/factory_test_data.h"

#include <cstdio>

namespace {

using namespace orvik;

// Writes one seed file, making its folder first; a failed write is only reported on stderr, and
// the remaining seeds are still written.
void seed(const std::filesystem::path& dir, const std::string& name,
          std::span<const uint8_t> bytes) {
    std::error_code ec;
    // The error_code overload does not throw; a folder that cannot be made shows up as the write
    // below failing.
    std::filesystem::create_directories(dir, ec);
    if (!WriteFileWhole(dir / name, bytes))
        std::fprintf(stderr, "make_seeds: cannot write %s\n", (dir / name).c_str());
}

// One transfer of `kind` (0 read, 1 write, 2 radio information) against the demo radio,
// as the transfer target's input.
std::vector<uint8_t> conversation(int kind) {
    // Each conversation gets a fresh context, filled from the demo memory with band 2, so a write
    // has a document to send.
    fuzz::FuzzApp app;
    auto& ctx = app.ctx;
    ctx.settings.CommPort = "demo";
    DecodeImage(radiosim::DemoMemory(), "RM40A", 2, ctx.doc.working, ctx.doc.workingCompanion,
                ctx.model);
    radiosim::VirtualRadio radio;
    radio.memory() = radiosim::DemoMemory();
    fuzz::FuzzPort port;
    fuzz::FuzzTimer replyTimer;
    fuzz::FuzzTimer writeStartTimer;
    TransferEngine engine(ctx, port, replyTimer, writeStartTimer);
    // The first input byte picks the transfer in transfer_fuzz through data[0] % 3, and 0, 1 and 2
    // map to themselves; for byte 2, data[0] & 0x80 is zero, matching startRadioInfo(false) here.
    std::vector<uint8_t> input{static_cast<uint8_t>(kind)};
    if (kind == 0)
        engine.startRead();
    else if (kind == 1)
        engine.startWrite();
    else
        engine.startRadioInfo(false);
    // Expiring here matches transfer_fuzz, which does the same right after starting;
    // FuzzTimer::expire does nothing when the timer was never started.
    writeStartTimer.expire();
    std::size_t answered = 0;
    // The turn limit keeps seed making from hanging on a transfer that never ends.
    for (int turn = 0; turn < 1000 && engine.busy(); ++turn) {
        std::vector<uint8_t> reply;
        // `answered` counts the packets already handed to the radio, so each turn feeds only the
        // packets sent since the last turn, in order, and joins their replies.
        for (; answered < port.sent.size(); ++answered) {
            const auto r = radio.receive(port.sent[answered]);
            reply.insert(reply.end(), r.begin(), r.end());
        }
        // A 0 byte is an op below 16, which transfer_fuzz replays as a reply time-out, just as the
        // timer expires here.
        if (reply.empty()) {
            input.push_back(0);
            replyTimer.expire();
        } else {
            // AppendReply leads each piece of up to 23 bytes with 24 + n, and transfer_fuzz reads
            // op % 24 bytes after an op of at least 16. A 40-byte reply becomes 47 followed by 23
            // bytes, then 41 followed by 17 bytes.
            fuzz::AppendReply(input, reply);
            port.arrive(reply);
        }
    }
    return input;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_seeds OUTDIR\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    fuzz::FuzzApp app;
    auto& ctx = app.ctx;
    const auto memory = radiosim::DemoMemory();
    DecodeImage(memory, "RM40A", 2, ctx.doc.working, ctx.doc.workingCompanion, ctx.model);

    // data_file_fuzz takes the first 2019 bytes as the data file and the rest as its companion.
    auto file = SerializeCodePlug(ctx.doc.working);
    std::vector<uint8_t> withCompanion(file.begin(), file.end());
    const auto companion = SerializeCompanion({1, 0, 1});
    withCompanion.insert(withCompanion.end(), companion.begin(), companion.end());
    seed(out / "data_file", "demo.dat", withCompanion);
    // Without trailing bytes, data_file_fuzz writes an empty companion whenever the file fits in
    // those 2019 bytes.
    seed(out / "data_file", "demo-alone.dat", file);

    // image_decode_fuzz takes the band from data[0] % 3 and copies the remaining bytes into the
    // image, so the demo memory is seeded once for each band.
    for (uint8_t band = 0; band < 3; ++band) {
        std::vector<uint8_t> image{band};
        image.insert(image.end(), memory.begin(), memory.end());
        seed(out / "image_decode", "demo-band" + std::to_string(band), image);
    }
    // One band byte (2), then 1024 bytes of 0xFF; any part of the image beyond the copied bytes
    // keeps the zeros of `RadioImage image{}`.
    std::vector<uint8_t> erased(1025, 0xFF);
    erased[0] = 2;
    seed(out / "image_decode", "erased", erased);

    TestItems items{};
    for (std::size_t i = 0; i < items.size(); ++i)
        items[i] = static_cast<int16_t>(i * 37);
    seed(out / "ted_file", "items.ted", TedFileBytes(items));

    // A channel file: the first byte picks the import's mode and language.
    const auto csvSeed = [&](const std::string& name, uint8_t flags, const std::string& text) {
        std::vector<uint8_t> input{flags};
        input.insert(input.end(), text.begin(), text.end());
        seed(out / "csv_import", name, input);
    };
    const std::string exported = ExportChannelsCsv(ctx.doc.working);
    // The same exported text is seeded under flag bytes 0 and 3.
    csvSeed("demo.csv", 0, exported);
    csvSeed("demo-replace-all-zh.csv", 3, exported);
    // A file with a byte-order mark and CRLF line ends, a quoted comma and doubled quotes, a
    // quoted line break, a row of unusable values, and a trailing empty line.
    csvSeed("by-hand.csv", 1,
            "\xEF\xBB\xBFName,Location,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,"
            "DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode,Mode,Power,Skip,Extra\r\n"
            "\"Rpt, \"\"N\"\"\",3,435.125,+,5,Cross,88.5,100.0,023,RN,754,DTCS->Tone,NFM,5W,S,x\r\n"
            "\"two\nlines\",4,440,split,470.5,DTCS,,,155,NR,,,FM,Low,P,\r\n"
            "bad,17,999,x,y,z,,,,,,,AM,,,\r\n\r\n");

    const char* kinds[] = {"read", "write", "info"};
    for (int kind = 0; kind < 3; ++kind)
        seed(out / "transfer", kinds[kind], conversation(kind));
    return 0;
}
