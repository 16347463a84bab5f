/*
 * Tests the channel-import dialogs in both languages. FrmStockPicker is checked over fixed stock
 * rows, and FrmImportPreview over a plan that PlanChannelsCsv builds from an inline CSV. With
 * ORVIK_SCREENSHOT_DIR set, the test also saves pictures of the preview, of the source window over
 * the Stock folder beside the binary, and of a picker over one CSV from that folder.
 */
#include "exchange/channel_csv_import.h"
#include "platform/file_io.h"
#include "shell/qt/frm_import_preview.h"
#include "shell/qt/frm_import_source.h"
#include "shell/qt/frm_stock_picker.h"
#include "support/qt/screenshot.h"
#include "support/qt/widgets.h"
#include "support/test_context.h"

#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace orvik {
namespace {

using test::Text;

// The first number of each row is its line in the stock file, and picked() returns those numbers.
// Ticking table rows 2 and then 0 gives lines {3, 5}, in file order, whatever the tick order.
const std::vector<StockRow> kRows = {
    {3, "1", "CB 1", "476.425000"}, {4, "2", "CB 2", "476.450000"}, {5, "3", "CB 3", "476.475000"}};

// OK waits for a tick; what comes back is the ticked rows' file lines and the position.
TEST(StockPicker, GivesTheTickedLinesAndTheFirstPosition) {
    test::TestApp app;
    FrmStockPicker picker(app.ctx, kRows);
    EXPECT_FALSE(picker.okButton()->isEnabled());
    picker.table()->item(2, 0)->setCheckState(Qt::Checked);
    picker.table()->item(0, 0)->setCheckState(Qt::Checked);
    EXPECT_TRUE(picker.okButton()->isEnabled());
    // The first position is the picker's own spin box. It is read back as picked().first, and its
    // upper bound is kMaxChannels.
    picker.firstPosition()->setValue(9);
    EXPECT_EQ(picker.picked().lines, (std::vector<int>{3, 5}));
    EXPECT_EQ(picker.picked().first, 9);
    EXPECT_EQ(picker.firstPosition()->maximum(), kMaxChannels);
    // Column 2 of the table shows the frequency text exactly as given in the row.
    EXPECT_EQ(Text(picker.table()->item(1, 2)->text()), "476.450000");
}

// The preview lists the channels as the grid words them, the notes and the refused rows, in
// the current language.
TEST(ImportPreview, ShowsChannelsNotesAndRefusedRows) {
    for (const int language : {kEnglish, kChinese}) {
        test::TestApp app;
        app.ctx.lang.LanguageIndex = language;
        const CsvImportResult plan =
            PlanChannelsCsv(app.ctx,
                            "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,Power\n"
                            "2,Gate,440.000,off,,,,0.5W\n1,,435.125,+,5,Tone,67.5,5.0W\n3,,500\n",
                            false);
        FrmImportPreview preview(app.ctx, plan);
        // Reads every column of one preview row as text, so that a whole row compares as one
        // vector.
        const auto row = [&](int r) {
            std::vector<std::string> cells;
            for (int c = 0; c < preview.channels()->columnCount(); ++c)
                cells.push_back(Text(preview.channels()->item(r, c)->text()));
            return cells;
        };
        ASSERT_EQ(preview.channels()->rowCount(), 2);
        ASSERT_EQ(preview.refused()->count(), 1);
        if (language == kEnglish) {
            // The table lists channels by location, so row 0 is Location 1. Its + duplex with
            // offset 5 gives 435.125 + 5 = 440.125 in the third column, 67.5 is its tone, and 5.0W
            // shows as High. Location 2, with duplex off, shows "none" there, and 0.5W shows as
            // Low.
            EXPECT_EQ(row(0), (std::vector<std::string>{"1", "435.12500", "440.12500", "67.5",
                                                        "None", "High", "25K(Wide)"}));
            EXPECT_EQ(row(1), (std::vector<std::string>{"2", "440.00000", "none", "None", "None",
                                                        "Low", "25K(Wide)"}));
            EXPECT_EQ(Text(preview.refused()->item(0)->text()),
                      "Line 4: frequency 500.000000 MHz is outside the band 400 - 480 MHz");
        } else {
            // In Chinese only the worded cells are checked: the "none" of column 2 and the power
            // of column 5.
            EXPECT_EQ(row(1)[2], "无");
            EXPECT_EQ(row(1)[5], "低");
        }
        const QString dir = qEnvironmentVariable("ORVIK_SCREENSHOT_DIR");
        if (!dir.isEmpty()) {
            preview.show();
            // The short wait lets the shown window lay out and paint before it is grabbed.
            QTest::qWait(50);
            EXPECT_TRUE(preview.grab().save(
                test::ScreenshotFile(dir, QStringLiteral("import-preview"), language)));
            const auto lists = StockLists(app.bin() / "Stock");
            FrmImportSource source(app.ctx, lists);
            source.show();
            QTest::qWait(50);
            EXPECT_TRUE(source.grab().save(
                test::ScreenshotFile(dir, QStringLiteral("import-source"), language)));
            const auto text = ReadTextFile(app.bin() / "Stock" / "UHF-CB-Australia.csv", 1 << 16);
            // The first and fifth rows are ticked so that the picture shows ticked rows.
            FrmStockPicker picker(app.ctx, StockRows(*text));
            picker.table()->item(0, 0)->setCheckState(Qt::Checked);
            picker.table()->item(4, 0)->setCheckState(Qt::Checked);
            picker.show();
            QTest::qWait(50);
            EXPECT_TRUE(picker.grab().save(
                test::ScreenshotFile(dir, QStringLiteral("stock-picker"), language)));
        }
    }
}

} // namespace
} // namespace orvik
