#include "files/data_file.h"
#include "link/radio_image.h"
#include "platform/hex_text.h"
#include "support/plug_files.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <vector>

// Files kept on disk that a read and a write must give back byte for byte. They hold what
// the radio and older files may hold, so any rewriting on the way shows up as a difference.
namespace orvik {
namespace {

const std::filesystem::path kGolden = ORVIK_SOURCE_DIR "/tests/data";

std::vector<uint8_t> BytesOf(const std::filesystem::path& file) {
    return test::FileBytes(file).value_or(std::vector<uint8_t>{});
}

testing::AssertionResult SameBytes(std::span<const uint8_t> want, std::span<const uint8_t> got) {
    const auto [w, g] = std::mismatch(want.begin(), want.end(), got.begin(), got.end());
    if (w == want.end() && g == got.end())
        return testing::AssertionSuccess();
    if (w == want.end() || g == got.end())
        return testing::AssertionFailure()
               << "came back as " << got.size() << " bytes instead of " << want.size();
    return testing::AssertionFailure()
           << "first difference at offset " << (w - want.begin()) << ": 0x" << HexText(*w, 2)
           << " became 0x" << HexText(*g, 2);
}

// The radio's identity as the model check leaves it before a read is decoded.
struct ImageFixture {
    const char* file;
    const char* radioModel;
    int radioBand;
};

const ImageFixture kImages[] = {
    {"new_document.img", "RM40A", 2},
    {"sixteen_channels.img", "RM40A", 0},
    {"odd_values.img", "RM40A", 2},
};

const char* const kDataFiles[] = {"new_document.dat", "sixteen_channels.dat", "odd_values.dat"};

// A write that follows a read starts from the read's image with its lower half blanked, so
// the encoder alone decides every byte of that half.
TEST(GoldenRoundTrip, RadioImageDecodedAndEncodedAgainIsTheSame) {
    for (const auto& f : kImages) {
        SCOPED_TRACE(f.file);
        const auto golden = BytesOf(kGolden / f.file);
        RadioImage read;
        ASSERT_EQ(golden.size(), read.size());
        std::copy(golden.begin(), golden.end(), read.begin());

        CodePlug plug;
        CompanionSettings companion;
        ModelState model;
        DecodeImage(read, f.radioModel, f.radioBand, plug, companion, model);
        RadioImage written = read;
        ResetTransferArea(written);
        EncodeImage(model, plug, companion, written);
        EXPECT_TRUE(SameBytes(golden, written));
    }
}

TEST(GoldenRoundTrip, DataFileOpenedAndSavedAgainIsTheSame) {
    for (const char* name : kDataFiles) {
        SCOPED_TRACE(name);
        test::TestApp app;
        // With a companion beside it, so that the open has nothing to say.
        const auto original = app.root.path() / name;
        std::filesystem::copy_file(kGolden / name, original);
        test::WriteBytes(CompanionPath(original), std::vector<uint8_t>(6, 0));
        ASSERT_TRUE(OpenDocument(app.ctx, original));
        const auto copy = app.root.path() / "copy.dat";
        ASSERT_TRUE(SaveDocument(app.ctx, copy));
        EXPECT_TRUE(SameBytes(BytesOf(kGolden / name), BytesOf(copy)));
        EXPECT_EQ(app.prompter.shown, std::vector<std::string>{});
    }
}

} // namespace
} // namespace orvik
