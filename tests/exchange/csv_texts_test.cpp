/*
 * Checks that every CSV text table has English and Chinese wording and that both carry the same
 * value markers. A static_assert ties the listed tables to the size of CsvTexts, so a table added
 * there must be listed here too.
 */
#include "exchange/csv_texts.h"

#include <gtest/gtest.h>

namespace orvik {
namespace {

// Returns the sorted characters that follow each '%', so "%1 … %2" and "%2 … %1" compare equal
// while a missing or extra marker does not.
std::string markers(const std::string& text) {
    std::string out;
    // A '%' as the last character adds nothing.
    for (std::size_t at = text.find('%'); at != std::string::npos; at = text.find('%', at + 1))
        if (at + 1 < text.size())
            out += text[at + 1];
    std::sort(out.begin(), out.end());
    return out;
}

// A translation that drops or adds a value would show a raw "%2" or lose the line number.
TEST(CsvTexts, BothLanguagesSayEveryTextWithTheSameValues) {
    CsvTexts t;
    LoadCsvTexts(t);
    const TextTable CsvTexts::*tables[] = {
        &CsvTexts::RowRejected,       &CsvTexts::NotText,      &CsvTexts::UnclosedQuote,
        &CsvTexts::NoHeader,          &CsvTexts::NoColumn,     &CsvTexts::BadLocation,
        &CsvTexts::DuplicateLocation, &CsvTexts::NoRoom,       &CsvTexts::BadFrequency,
        &CsvTexts::TooFine,           &CsvTexts::RxOutOfBand,  &CsvTexts::BadOffset,
        &CsvTexts::TxOutOfBand,       &CsvTexts::BadDuplex,    &CsvTexts::BadToneMode,
        &CsvTexts::BadCrossMode,      &CsvTexts::BadTone,      &CsvTexts::BadDcsCode,
        &CsvTexts::BadPolarity,       &CsvTexts::BadMode,      &CsvTexts::BadPower,
        &CsvTexts::BadSkip,           &CsvTexts::Imported,     &CsvTexts::FileFilter,
        &CsvTexts::TooLarge,          &CsvTexts::CannotWrite,  &CsvTexts::Exported,
        &CsvTexts::NothingImported,   &CsvTexts::MoreRows,     &CsvTexts::NamesDropped,
        &CsvTexts::ImportTitle,       &CsvTexts::ImportFrom,   &CsvTexts::FromFile,
        &CsvTexts::PlanSummary,       &CsvTexts::PickTitle,    &CsvTexts::PickHint,
        &CsvTexts::FirstPosition,     &CsvTexts::PreviewTitle, &CsvTexts::PreviewChannels,
        &CsvTexts::PreviewRefused,    &CsvTexts::NoTx,
    };
    // The two header arrays are counted by their std::array sizes rather than listed one by one.
    constexpr std::size_t headers =
        std::tuple_size_v<decltype(t.PreviewHeaders)> + std::tuple_size_v<decltype(t.PickHeaders)>;
    // This holds only while CsvTexts is made up of TextTable members alone, so any new member
    // breaks the build until it is listed.
    static_assert(sizeof(CsvTexts) == (std::size(tables) + headers) * sizeof(TextTable),
                  "every table listed");
    std::vector<const TextTable*> all;
    for (const auto table : tables)
        all.push_back(&(t.*table));
    for (const TextTable& header : t.PreviewHeaders)
        all.push_back(&header);
    for (const TextTable& header : t.PickHeaders)
        all.push_back(&header);
    for (const TextTable* table : all) {
        const TextTable& text = *table;
        EXPECT_FALSE(text[kEnglish].empty());
        EXPECT_FALSE(text[kChinese].empty()) << text[kEnglish];
        EXPECT_EQ(markers(text[kEnglish]), markers(text[kChinese])) << text[kEnglish];
    }
}

} // namespace
} // namespace orvik
