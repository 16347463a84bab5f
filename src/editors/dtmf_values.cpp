/*
 * Converts DTMF settings between the values the code plug stores and what the DTMF boxes and lists
 * show. Most list builders return entries whose index is the stored value, with Off or the D-code
 * text prepended at index 0. The first digit delay and group code pairs map between stored values
 * and list indexes. The text helpers swap E/F for * and # and filter what reaches a box. The
 * memory helpers spread the used autodial memories over a grid of kMaxDtmfMemories rows and write
 * one row back, keeping used memories packed at the front.
 */
#include "editors/dtmf_values.h"

#include <algorithm>
#include <array>

namespace orvik {
namespace {

constexpr int kFirstDigitDelaySteps = 25;
constexpr int kDCodeSeconds = 16;
constexpr int kAutoResetSeconds = 15;

// Shown order of the group code list, Off first.
constexpr std::array<int, 7> kGroupCodes = {kGroupCodeOff, 10, 11, 12, 13, 15, 14};
constexpr char kSymbols[] = "0123456789ABCD*#";

// Yields first, first+step, ... up to and including last, each with the suffix appended;
// Numbers(50, 500, 50) gives ten entries, 50 to 500.
std::vector<std::string> Numbers(int first, int last, int step, const std::string& suffix = {}) {
    std::vector<std::string> entries;
    for (int n = first; n <= last; n += step)
        entries.push_back(std::to_string(n) + suffix);
    return entries;
}

// Putting the extra entry at index 0 shifts entry n of the rest to index n+1.
std::vector<std::string> Prepended(std::string first, std::vector<std::string> rest) {
    rest.insert(rest.begin(), std::move(first));
    return rest;
}

// Both swaps happen in one pass, so a character produced by one swap is never swapped again.
std::string Replaced(std::string_view text, char a, char withA, char b, char withB) {
    std::string out(text);
    for (char& c : out)
        c = c == a ? withA : c == b ? withB : c;
    return out;
}

// A count from a damaged file is kept within 0..kMaxDtmfMemories before it bounds any loop.
int UsedMemories(const CodePlug& plug) {
    return std::clamp<int>(plug.DtmfMemoryCount, 0, kMaxDtmfMemories);
}

} // namespace

std::vector<std::string> DtmfSpeedEntries() {
    return Numbers(50, 500, 50);
}

std::vector<std::string> FirstDigitDelayEntries(const std::string& off) {
    // Off at 0, then 100..2500 ms in 25 entries, so entry n is n*100 ms and stores n.
    return Prepended(off, Numbers(100, 100 * kFirstDigitDelaySteps, 100));
}

std::vector<std::string> DigitToneEntries(const std::string& off) {
    return {off, "100", "500", "1000"};
}

std::vector<std::string> DCodeAssignmentEntries(const std::string& dCode,
                                                const std::string& seconds) {
    return Prepended(dCode, Numbers(1, kDCodeSeconds, 1, seconds));
}

std::vector<std::string> AutoResetTimerEntries(const std::string& off) {
    return Prepended(off, Numbers(1, kAutoResetSeconds, 1));
}

// Stored 1..25 is its own index; 0, negatives and 26 or more show entry 0, Off.
int FirstDigitDelayIndexShown(int stored) {
    return stored >= 1 && stored <= kFirstDigitDelaySteps ? stored : 0;
}

int FirstDigitDelayOfIndex(int index) {
    return index;
}

std::vector<std::string> GroupCodeEntries(const std::string& off) {
    return {off, "A", "B", "C", "D", "#", "*"};
}

int GroupCodeIndexShown(int stored) {
    // Stored 15 is found at position 5, "#"; stored 99 is not found and shows position 0, Off.
    const auto found = std::find(kGroupCodes.begin(), kGroupCodes.end(), stored);
    return found == kGroupCodes.end() ? 0 : static_cast<int>(found - kGroupCodes.begin());
}

// An index outside 0..6 stores 255, Off.
int GroupCodeOfIndex(int index) {
    return index >= 0 && index < static_cast<int>(kGroupCodes.size())
               ? kGroupCodes[static_cast<std::size_t>(index)]
               : kGroupCodeOff;
}

int DtmfSymbolValue(char shown) {
    // Only the 16 symbols are scanned, so the terminating null of kSymbols never matches; '*'
    // gives 14 and '#' gives 15.
    for (int v = 0; v < kDtmfDigits; ++v)
        if (kSymbols[v] == shown)
            return v;
    return -1;
}

std::string DtmfShown(std::string_view stored) {
    // For example, stored "12E3F" shows as "12*3#".
    return Replaced(stored, 'E', '*', 'F', '#');
}

std::string DtmfStored(std::string_view shown) {
    return Replaced(shown, '*', 'E', '#', 'F');
}

std::string DtmfKept(std::string_view text) {
    std::string kept;
    for (char c : text) {
        // Only a-d are raised. Other lowercase letters, like E and F, fail the symbol test and are
        // dropped.
        if (c >= 'a' && c <= 'd')
            c = static_cast<char>(c - 'a' + 'A');
        if (DtmfSymbolValue(c) >= 0)
            kept.push_back(c);
    }
    return kept;
}

std::string DigitsKept(std::string_view text) {
    std::string kept;
    for (char c : text)
        if (c >= '0' && c <= '9')
            kept.push_back(c);
    return kept;
}

bool SelfIdValid(std::string_view text) {
    // Only the length is checked, so the characters must already have passed DigitsKept.
    return text.size() > 2;
}

std::array<std::string, kMaxDtmfMemories> DtmfMemoryCells(const CodePlug& plug) {
    std::array<std::string, kMaxDtmfMemories> cells;
    // Each used memory lands in the row of its MemoryNumber. Numbers outside 1..kMaxDtmfMemories
    // are skipped, and for a repeated number the later memory's text wins.
    for (int i = 0; i < UsedMemories(plug); ++i) {
        const DtmfMemory& m = plug.DtmfMemories[static_cast<std::size_t>(i)];
        if (m.MemoryNumber >= 1 && m.MemoryNumber <= kMaxDtmfMemories)
            cells[static_cast<std::size_t>(m.MemoryNumber - 1)] = DtmfShown(m.Digits.value());
    }
    return cells;
}

void StoreDtmfMemory(CodePlug& plug, int memoryNumber, std::string_view shown) {
    const int used = UsedMemories(plug);
    auto first = plug.DtmfMemories.begin();
    const auto end = first + used;
    // Only the first used memory with that number is considered.
    const auto found = std::find_if(
        first, end, [&](const DtmfMemory& m) { return m.MemoryNumber == memoryNumber; });
    if (found != end) {
        if (shown.empty()) {
            // The later memories shift one slot forward over the removed one. Lowering the count
            // leaves the old last slot outside the used range.
            std::move(found + 1, end, found);
            plug.DtmfMemoryCount = static_cast<int16_t>(used - 1);
        } else {
            found->Digits.set(DtmfStored(shown));
        }
    } else if (!shown.empty() && used < kMaxDtmfMemories) {
        DtmfMemory& added = plug.DtmfMemories[static_cast<std::size_t>(used)];
        added.MemoryNumber = static_cast<int16_t>(memoryNumber);
        added.Digits.set(DtmfStored(shown));
        plug.DtmfMemoryCount = static_cast<int16_t>(used + 1);
    }
}

} // namespace orvik
