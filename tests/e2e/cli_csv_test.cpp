// orvik-cli's channel exchange as a technician runs it on a shell.
#include "files/data_file.h"
#include "support/plug_files.h"
#include "support/process_run.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace orvik {
namespace {

// Each test gets a private program folder, with a ready-made radio.dat written before it runs. cli
// runs the built orvik-cli with --app-dir pointing at that folder.
class CliCsv : public ::testing::Test {
  protected:
    test::TestApp app;
    // Members initialise in declaration order, so app exists before path() reads its root here.
    std::filesystem::path data = path("radio.dat");

    void SetUp() override { test::WritePlug(data, test::RadioReadyPlug()); }
    std::filesystem::path path(const char* name) { return app.root.path() / name; }
    // --app-dir and its folder go in front of every argument list, ahead of the command name.
    test::ProcessResult cli(std::vector<std::string> args) {
        args.insert(args.begin(), {"--app-dir", app.bin().string()});
        return test::RunProgram(ORVIK_BIN_DIR "/orvik-cli", args);
    }
    std::string text(const std::filesystem::path& file) {
        const auto bytes = test::FileBytes(file);
        // A file that cannot be read gives empty text, so a missing file compares unequal to any
        // content.
        return bytes ? std::string(bytes->begin(), bytes->end()) : std::string{};
    }
    // Opens the file through a separate TestApp, so the context under test plays no part in
    // reading it back.
    CodePlug opened(const std::filesystem::path& file) {
        test::TestApp reader;
        EXPECT_TRUE(OpenDocument(reader.ctx, file));
        return reader.ctx.doc.working;
    }
};

TEST_F(CliCsv, ExportNeverReplacesAFileWithoutForce) {
    const auto csv = path("channels.csv");
    auto r = cli({"export-csv", data.string(), csv.string()});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string exported = text(csv);
    EXPECT_TRUE(exported.starts_with("Location,Name,Frequency,")) << exported;
    // The CRLF before channel 2's row shows that rows end in CRLF, with frequencies in MHz to six
    // decimals.
    EXPECT_NE(exported.find("\r\n2,,440.000000,off,"), std::string::npos) << exported;

    // A file written by someone else must survive a second export untouched. That export fails
    // with status 1 and names --force.
    test::WriteBytes(csv, {'m', 'i', 'n', 'e'});
    r = cli({"export-csv", data.string(), csv.string()});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("already exists"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("--force"), std::string::npos) << r.err;
    EXPECT_EQ(text(csv), "mine");

    // With --force, the file is replaced by exactly the first export's text.
    r = cli({"export-csv", data.string(), csv.string(), "--force"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(text(csv), exported);
}

TEST_F(CliCsv, ImportNamesTheRefusedRowAndSavesTheGoodOnes) {
    const auto csv = path("in.csv");
    const auto out = path("out.dat");
    const std::string rows = "Location,Frequency,Duplex,Offset,Mode\r\n"
                             "5,445.500000,-,5.000000,NFM\r\n"
                             "6,445.500000,,,AM\r\n";
    WriteFileWhole(csv, std::vector<uint8_t>(rows.begin(), rows.end()));
    const auto before = text(data);

    auto r = cli({"import-csv", data.string(), csv.string(), "-o", out.string()});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, csv.string() +
                         ": Line 3: mode \"AM\" cannot be used on this radio (FM or NFM only)\n");
    EXPECT_EQ(text(data), before) << "-o leaves the data file alone";
    // ChannelCount 3 means channel 5 joined the two channels already there, at index 2. TX sits 5
    // MHz below RX in the stored units: 44550000 minus 500000 gives 44050000.
    const CodePlug saved = opened(out);
    EXPECT_EQ(saved.ChannelCount, 3);
    const ChannelRecord& five = saved.Channels[2];
    EXPECT_EQ(five.ChannelNumber, 5);
    EXPECT_EQ(five.RxFrequency.value(), "44550000");
    EXPECT_EQ(five.TxFrequency.value(), "44050000");
    EXPECT_EQ(five.ChannelSpacing, 0);

    const std::string only = "Location,Frequency\n6,445.500000\n";
    WriteFileWhole(csv, std::vector<uint8_t>(only.begin(), only.end()));
    // --replace-all drops every channel not in the file, and the result goes back into radio.dat
    // itself.
    r = cli({"import-csv", data.string(), csv.string(), "--replace-all"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(opened(data).ChannelCount, 1) << "--replace-all keeps only channel 6";
    // Nothing to import: nothing is written.
    const std::string bad = "Location,Frequency\n7,300\n";
    WriteFileWhole(csv, std::vector<uint8_t>(bad.begin(), bad.end()));
    const auto kept = text(data);
    // The only row, at 300 MHz, is refused, so the file keeps its bytes and the status is 1.
    r = cli({"import-csv", data.string(), csv.string(), "--replace-all"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("is not written"), std::string::npos) << r.err;
    EXPECT_EQ(text(data), kept);
}

// The shipped channel plans are listed, and import-csv reads one by its path like any
// file: a plan longer than the radio brings the channels that fit and names the rest.
TEST_F(CliCsv, StockPlansAreListedAndImportLikeAnyFile) {
    auto r = cli({"stock"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string pmr = (app.bin() / "Stock" / "PMR446.csv").string();
    // Each shipped plan is listed by name, channel count, frequency range and its full path under
    // the program folder.
    EXPECT_NE(r.out.find("PMR446: 16 channels, 446.006250 - 446.193750 MHz, " + pmr + "\n"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("UHF-CB-Australia: 80 channels, 476.425000 - 477.412500 MHz"),
              std::string::npos)
        << r.out;

    // Importing the 16-channel plan fills every channel. Channel 16 lands at index 15, and
    // 446.19375 MHz is stored as 44619375.
    r = cli({"import-csv", data.string(), pmr, "--replace-all"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, pmr + ": Names and comments are not kept: the radio has no channel names.\n");
    const CodePlug pmrPlug = opened(data);
    EXPECT_EQ(pmrPlug.ChannelCount, 16);
    EXPECT_EQ(pmrPlug.Channels[15].RxFrequency.value(), "44619375");
    EXPECT_EQ(pmrPlug.Channels[15].TxPower, 0) << "0.5 W is the low level";
    EXPECT_EQ(pmrPlug.Channels[15].ChannelSpacing, 0);

    const std::string cb = (app.bin() / "Stock" / "UHF-CB-Australia.csv").string();
    // The 80-channel plan is refused from the row whose location exceeds 16, so the status is 1.
    // The channels that fit are still saved.
    r = cli({"import-csv", data.string(), cb, "--replace-all"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find(cb + ": Line 19: location \"17\" is not a channel number from 1 to 16"),
              std::string::npos)
        << r.err;
    const CodePlug cbPlug = opened(data);
    EXPECT_EQ(cbPlug.Channels[0].TxFrequency.value(), "47717500") << "repeater input above";

    // An extra argument after stock is a usage error, status 2.
    EXPECT_EQ(cli({"stock", "extra"}).status, 2);
}

} // namespace
} // namespace orvik
