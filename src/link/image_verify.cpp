/*
 * Checks a write by reading the radio back. CompareWrittenImage walks both images but looks only
 * at the addresses WrittenAndKept accepts. VerifyReport turns each differing byte into a line
 * naming its area through ImageAreaName. When any byte differs, it also decodes both images the
 * same way and hands them to DocumentDiff, so the differences can be given as fields as well as
 * bytes.
 */
#include "link/image_verify.h"

#include "editors/key_functions.h"
#include "files/document_diff.h"
#include "link/link_scope.h"
#include "link/radio_image_map.h"
#include "platform/hex_text.h"

namespace orvik {
namespace {

using namespace image_map;

// The range is half-open, [first, first + width): within(52, 48, 16) is true and within(64, 48,
// 16) is false.
bool within(std::size_t address, std::size_t first, std::size_t width) {
    return address >= first && address < first + width;
}

// A linear search by address over any list whose items carry an `address` member.
template <class Fields> bool among(const Fields& fields, std::size_t address) {
    for (const auto& f : fields)
        if (f.address == address)
            return true;
    return false;
}

} // namespace

// The order matters. The reset byte is refused even where a write range covers it. Identity bytes
// are settled before the ranges, so the band is the only identity byte that is checked.
bool WrittenAndKept(std::size_t address) {
    if (address == kResetAllowed)
        return false;
    if (kIdentityEcho.contains(address))
        return address == kIdentityBand; // the band is the document's, the rest the radio's
    for (const auto& range : kWriteRanges)
        if (range.contains(address))
            return true;
    return false;
}

// The tests run in order and the first match wins; an address that matches none is "unused".
std::string ImageAreaName(std::size_t address) {
    const auto n = [](std::size_t v) { return std::to_string(v); };
    // Channel blocks start at the second block and are numbered by block index. With 16-byte
    // blocks, address 52 gives 52 / 16 = channel 3.
    if (address >= kBlockSize && address < kBlockSize * (kChannelBlocks + 1))
        return "channel " + n(address / kBlockSize);
    if (within(address, kPresentBitmap, kScanBitmap - kPresentBitmap))
        return "channel list";
    if (within(address, kScanBitmap, kBitmapsEnd - kScanBitmap))
        return "scan add list";
    if (within(address, kKeys, kKeyLabels.size()))
        return std::string("key ") + kKeyLabels[address - kKeys];
    // Numbered from 1: kPriorityChannels itself is "priority channel 1".
    if (within(address, kPriorityChannels, 8))
        return "priority channel " + n(address - kPriorityChannels + 1);
    if (among(kScanBytes, address))
        return "scan";
    if (among(kOptionBytes, address) || among(kCompanionBytes, address))
        return "function setup";
    if (within(address, kMessageLine1, kMessageWidth))
        return "message line 1";
    if (within(address, kMessageLine2, kMessageWidth))
        return "message line 2";
    if (kIdentityEcho.contains(address))
        return "model and band";
    // Fixed-width slots numbered from 1: the address kDtmfMemories + 2 * kDigitStringWidth names
    // autodial memory 3.
    if (within(address, kDtmfMemories, kDigitStringWidth * kMaxDtmfMemories))
        return "autodial memory " + n((address - kDtmfMemories) / kDigitStringWidth + 1);
    for (const auto& s : kDtmfDigitStrings)
        if (within(address, s.address, kDigitStringWidth))
            return "DTMF codes";
    if (among(kDtmfBytes, address) || within(address, kSelfId, kSelfIdWidth))
        return "DTMF";
    return "unused";
}

// Differing bytes outside WrittenAndKept are left out. Each kept mismatch records the byte sent
// and the byte read back.
std::vector<ImageMismatch> CompareWrittenImage(const RadioImage& sent, const RadioImage& held) {
    std::vector<ImageMismatch> out;
    for (std::size_t a = 0; a < sent.size(); ++a)
        if (WrittenAndKept(a) && sent[a] != held[a])
            out.push_back({a, sent[a], held[a]});
    return out;
}

VerifyFindings VerifyReport(const LinkScope& ctx, const RadioImage& sent, const RadioImage& held) {
    const auto mismatches = CompareWrittenImage(sent, held);
    VerifyFindings found;
    for (const auto& m : mismatches)
        found.addresses.push_back(
            "address " + std::to_string(m.address) + " (" + ImageAreaName(m.address) + "): sent " +
            "0x" + HexText(m.sent, 2) + ", radio holds " + "0x" + HexText(m.held, 2));
    // When nothing differs, `fields` stays empty too, so the whole decode is skipped.
    if (mismatches.empty())
        return found;
    // Both images go through the one decoder, so only what the radio changed can differ.
    // The decode follows the document's own identity for both.
    auto decoded = [&](const RadioImage& image) {
        std::pair<CodePlug, CompanionSettings> out;
        // The decode can change the model state, so it works on a copy and ctx.model stays as it
        // was.
        ModelState model = ctx.model;
        DecodeImage(image, ctx.doc.working.ModelCode.value(), ctx.doc.working.BandCode, out.first,
                    out.second, model);
        return out;
    };
    const auto [sentPlug, sentCompanion] = decoded(sent);
    const auto [heldPlug, heldCompanion] = decoded(held);
    // Sent comes first and held second, which gives the "sent -> held" order of each field line.
    found.fields = DocumentDiff(ctx.diff, {sentPlug, sentCompanion}, {heldPlug, heldCompanion});
    return found;
}

} // namespace orvik
