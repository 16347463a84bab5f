/*
 * Checks radio backups. BackupFileName builds a name from the model, the band's frequency range
 * and a local moment. SaveRadioBackup writes the held radio image into a folder, adding a counter
 * instead of overwriting an existing file, and leaves the working document alone. A separate app
 * then opens the saved file to confirm it holds the radio's content.
 */
#include "files/data_file.h"
#include "link/radio_backup.h"
#include "support/link_bench.h"
#include "support/local_moment.h"
#include "support/plug_files.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace orvik {
namespace {

std::tm moment() {
    // A fixed moment gives the predictable stamp 20261212-183005 in every expected name.
    return test::LocalMoment(2026, 12, 12, 18, 30, 5);
}

TEST(RadioBackup, NameCarriesModelBandAndMomentAndNothingOutsideTheFolder) {
    struct Case {
        const char* model;
        int band;
        const char* name;
    };
    // In these cases band 0, band 1 and band 2 give the ranges 136-174, 200-260 and 400-480 MHz.
    // The model "../x" becomes "___x", so the name cannot leave the folder.
    const Case cases[] = {
        {"RM40A", 2, "RM40A-400-480MHz-20261212-183005.dat"},
        {"RM40B", 0, "RM40B-136-174MHz-20261212-183005.dat"},
        {"../x", 1, "___x-200-260MHz-20261212-183005.dat"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BackupFileName(c.model, c.band, moment()), c.name);
}

// Two backups in one second both survive, and neither touches the open document.
TEST(RadioBackup, ASecondBackupNeverReplacesTheFirstAndTheDocumentStays) {
    test::TestApp app;
    auto radio = test::RadioReadyPlug();
    radio.MessageLine1.set("RADIO");
    app.ctx.link.image = test::RadioMemoryHolding(radio);
    app.ctx.link.RadioModel = "RM40A";
    app.ctx.link.RadioBand = 2;
    // This copy is compared afterwards to show the saves did not change the document.
    const auto document = app.ctx.doc.working;
    const auto folder = app.root.path() / "backups";

    const auto first = SaveRadioBackup(app.ctx, folder, moment());
    const auto second = SaveRadioBackup(app.ctx, folder, moment());
    ASSERT_FALSE(first.file.empty()) << first.failure;
    ASSERT_FALSE(second.file.empty()) << second.failure;
    EXPECT_EQ(first.file.filename(), "RM40A-400-480MHz-20261212-183005.dat");
    // The same second gives the same name, so the second save gets a "-2" suffix.
    EXPECT_EQ(second.file.filename(), "RM40A-400-480MHz-20261212-183005-2.dat");
    EXPECT_TRUE(app.ctx.doc.working == document);

    // A fresh app reads the file from disk, so the check does not depend on state in the first
    // app.
    test::TestApp reader;
    ASSERT_TRUE(OpenDocument(reader.ctx, second.file));
    EXPECT_EQ(reader.ctx.doc.working.MessageLine1.value(), "RADIO");
}

} // namespace
} // namespace orvik
