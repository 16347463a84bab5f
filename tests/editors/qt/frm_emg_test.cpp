/*
 * Checks FrmEMG, a read-only window over the document's radioInfo record. Each row pairs a
 * Label1_<i> caption with its buddy control; some rows are hidden, and rows() splits them by
 * visibility. The fixture fills a radio image with 0xFF, writes a few texts and a band byte at
 * fixed offsets, and decodes it over a fresh record. The window reads the record when built and
 * again on ShowByData().
 */
#include "editors/qt/frm_emg.h"
#include "link/radio_image.h"
#include "support/qt/widgets.h"
#include "support/test_context.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cstring>
#include <gtest/gtest.h>

namespace orvik {
namespace {

using test::Child;
using test::Text;

// The caption of each row beside the text its control shows, in row order.
std::vector<std::pair<std::string, std::string>> rows(const FrmEMG& w, bool shown) {
    // Labels are walked by index up to kRowCount, and a row is skipped when its label's visibility
    // to the window differs from shown, so hidden rows can be checked without showing the window.
    // Only a line edit or combo box buddy yields a value; any other buddy gives an empty string.
    std::vector<std::pair<std::string, std::string>> out;
    for (std::size_t i = 0; i < FrmEMG::kRowCount; ++i) {
        const auto& label = Child<QLabel>(w, QString("Label1_%1").arg(i).toLatin1().constData());
        if (label.isVisibleTo(&w) != shown)
            continue;
        const QWidget* control = label.buddy();
        std::string value;
        if (auto* box = qobject_cast<const QLineEdit*>(control))
            value = Text(box->text());
        else if (auto* list = qobject_cast<const QComboBox*>(control))
            value = Text(list->currentText());
        out.emplace_back(Text(label.text()), value);
    }
    return out;
}

struct RadioInfoWindow : ::testing::Test {
    test::TestApp app{false};

    // What a radio read leaves behind: the information area of a radio image.
    void readFromRadio(int band) {
        RadioImage image;
        // 0xFF fills every byte the test does not set; the texts are copied without terminators.
        image.fill(0xFF);
        const std::pair<std::size_t, const char*> texts[] = {
            {433, "RM40B"}, {440, "0086"}, {464, "2023-05-01"}, {480, "05-1-E-1"}, {488, "001A"}};
        for (const auto& [address, text] : texts)
            std::memcpy(image.data() + address, text, std::strlen(text));
        // The band byte is written as given, so callers choose which band the decode sees.
        image[438] = static_cast<uint8_t>(band);
        // A fresh record is built first, so fields the image does not supply keep that record's
        // values, as the hidden date rows show.
        app.ctx.doc.radioInfo = NewRadioInfo(app.ctx.services.today(), "2026-03-07");
        DecodeRadioInfo(image, app.ctx.doc.radioInfo);
    }
};

TEST_F(RadioInfoWindow, ShowsWhatTheRadioReported) {
    readFromRadio(2);
    FrmEMG w(app.ctx);
    using Rows = std::vector<std::pair<std::string, std::string>>;
    // Band 2 shows the third band, and the serial number is empty after a read.
    EXPECT_EQ(rows(w, true), (Rows{{"Manufacture Code", "05-1-E-1"},
                                   {"User Code", "001A"},
                                   {"Radio Type", "Orvik"},
                                   {"Frequency", "400 - 480 MHz"},
                                   {"Serial Number", ""},
                                   {"Producted Date", "2023-05-01"},
                                   {"Version", "V3.00"}}));
    EXPECT_EQ(rows(w, false), (Rows{{"Area Code", "0086"},
                                    {"Maintained Date", "2026-03-07"},
                                    {"Maintained", ""},
                                    {"Dealer Code", ""},
                                    {"Stock Date", "2026-03-07"},
                                    {"Sell Date", "2026-03-07"},
                                    {"Seller", ""}}));
    EXPECT_EQ(Text(Child<QLabel>(w, "Label2").text()), "Description");
    EXPECT_FALSE(Child<QLabel>(w, "Label2").isVisibleTo(&w));
    // The model list holds exactly one entry.
    EXPECT_EQ(Child<QComboBox>(w, "Combo1").count(), 1);
}

TEST_F(RadioInfoWindow, BandByteOutsideTheListShowsTheFirstBand) {
    // Only 0, 1 and 2 select their own band; 3, 255 and -1 all fall back to the first entry, and
    // the list always has three entries.
    const std::pair<int16_t, const char*> cases[] = {{0, "136 - 174 MHz"},   {1, "200 - 260 MHz"},
                                                     {2, "400 - 480 MHz"},   {3, "136 - 174 MHz"},
                                                     {255, "136 - 174 MHz"}, {-1, "136 - 174 MHz"}};
    for (const auto& [band, shown] : cases) {
        app.ctx.doc.radioInfo.InfoBand = band;
        FrmEMG w(app.ctx);
        auto& list = Child<QComboBox>(w, "Combo2");
        EXPECT_EQ(Text(list.currentText()), shown) << band;
        ASSERT_EQ(list.count(), 3);
        EXPECT_EQ(Text(list.itemText(2)), "400 - 480 MHz");
    }
}

TEST_F(RadioInfoWindow, EveryControlIsReadOnlyAndOnlyCloseIsLive) {
    app.ctx.doc.radioInfo = NewRadioInfo(app.ctx.services.today(), "2026-03-07");
    FrmEMG w(app.ctx);
    ASSERT_TRUE(test::ShowActive(w));
    const auto boxes = w.findChildren<QLineEdit*>();
    // The number of line edits must equal kTextCount, and every one of them and every list is
    // disabled.
    EXPECT_EQ(boxes.size(), static_cast<qsizetype>(FrmEMG::kTextCount));
    for (const QLineEdit* box : boxes)
        EXPECT_FALSE(box->isEnabled()) << Text(box->objectName());
    for (const QComboBox* list : w.findChildren<QComboBox*>())
        EXPECT_FALSE(list->isEnabled()) << Text(list->objectName());
    EXPECT_FALSE(Child<QPushButton>(w, "CommandHelp").isVisible());
    EXPECT_EQ(Text(w.objectName()), "FrmEMG");

    // Enter on whatever has focus presses Close, which hides the window; it is then shown again to
    // check the button itself.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(w.isVisible()) << "Enter presses Close";
    ASSERT_TRUE(test::ShowActive(w));
    Child<QPushButton>(w, "CommandClose").click();
    EXPECT_FALSE(w.isVisible());
}

TEST_F(RadioInfoWindow, ShowByDataFollowsTheRecord) {
    app.ctx.doc.radioInfo = NewRadioInfo(app.ctx.services.today(), "2026-03-07");
    FrmEMG w(app.ctx);
    // A fresh record fills Text1_3 with that value.
    EXPECT_EQ(Text(Child<QLineEdit>(w, "Text1_3").text()), "2026030700000001");
    readFromRadio(1);
    app.ctx.doc.radioInfo.InfoModelCode.set("XY9");
    // After the record changes, ShowByData() refreshes the controls: an unknown model code becomes
    // the list's sole entry, band 1 shows the second band, and Text1_3 empties.
    w.ShowByData();
    auto& model = Child<QComboBox>(w, "Combo1");
    ASSERT_EQ(model.count(), 1);
    EXPECT_EQ(Text(model.currentText()), "XY9") << "an unknown model shows its code";
    EXPECT_EQ(Text(Child<QComboBox>(w, "Combo2").currentText()), "200 - 260 MHz");
    EXPECT_EQ(Text(Child<QLineEdit>(w, "Text1_3").text()), "");
}

TEST_F(RadioInfoWindow, ChineseCaptions) {
    // The language is set before the window is built, since captions are set at construction.
    app.ctx.lang.LanguageIndex = kChinese;
    FrmEMG w(app.ctx);
    EXPECT_EQ(Text(w.windowTitle()), "嵌入信息");
    EXPECT_EQ(Text(Child<QPushButton>(w, "CommandClose").text()), "关闭(&C)");
    std::vector<std::string> shown, hidden;
    for (const auto& [caption, value] : rows(w, true))
        shown.push_back(caption);
    for (const auto& [caption, value] : rows(w, false))
        hidden.push_back(caption);
    EXPECT_EQ(shown, (std::vector<std::string>{"生产批号", "客户代码", "机型", "频段", "序列号",
                                               "出厂日期", "固件版本"}));
    EXPECT_EQ(hidden, (std::vector<std::string>{"销售区号", "维修日期", "维修原因", "经销商代码",
                                                "入库时间", "销售时间", "经手人"}));
}

} // namespace
} // namespace orvik
