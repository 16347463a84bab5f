#pragma once

#include "codeplug/codeplug.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The DTMF settings as the DTMF window and the printed report show them: list entries and
// the values they store, the DTMF symbols and the autodial memories.
namespace orvik {

inline constexpr int kDtmfDigits = 16;
inline constexpr int kSelfIdDigits = 10;
inline constexpr int kGroupCodeOff = 255;

// 50, 100, ... 500 ms: `DtmfSpeed` is the index.
std::vector<std::string> DtmfSpeedEntries();
// `off`, then 100, 200, ... 2500 ms: `FirstDigitDelay` is the entry's number / 100, 0 for off.
std::vector<std::string> FirstDigitDelayEntries(const std::string& off);
// `off`, 100, 500, 1000 ms: `FirstDigitTime` and `StarHashTone` are the index.
std::vector<std::string> DigitToneEntries(const std::string& off);
// `dCode`, then 1 .. 16 each followed by `seconds`: `DCodeAssignment` is the index.
std::vector<std::string> DCodeAssignmentEntries(const std::string& dCode,
                                                const std::string& seconds);
// `off`, then 1 .. 15 s: `AutoResetTimer` is the index.
std::vector<std::string> AutoResetTimerEntries(const std::string& off);

// The first digit delay entry a stored value shows; a value with no entry shows "Off".
int FirstDigitDelayIndexShown(int stored);
int FirstDigitDelayOfIndex(int index);

// Group codes: "Off", "A", "B", "C", "D", "#", "*" storing 255, 10, 11, 12, 13, 15, 14.
std::vector<std::string> GroupCodeEntries(const std::string& off);
// A value with no entry shows "Off".
int GroupCodeIndexShown(int stored);
int GroupCodeOfIndex(int index);

// Symbol value 0..15 of a DTMF character as shown (0-9, A-D, *, #), or -1.
int DtmfSymbolValue(char shown);

// Record text (E and F for * and #) to the text shown, and back.
std::string DtmfShown(std::string_view stored);
std::string DtmfStored(std::string_view shown);

// What a DTMF box keeps of any text that reaches it, typed, pasted or composed: the DTMF
// symbols, a-d as A-D, nothing else.
std::string DtmfKept(std::string_view text);
// The same for the Self ID box: digits only.
std::string DigitsKept(std::string_view text);

// Fewer than three digits is no Self ID.
bool SelfIdValid(std::string_view text);
inline constexpr char kSelfIdReplacement[] = "000";

// The DTMF texts of the settings are stored left-aligned and padded with spaces to their
// width, as the boxes always have stored them.
template <std::size_t N> void StorePadded(FixedText<N>& field, std::string_view text) {
    field.bytes.fill(' ');
    std::copy_n(text.data(), std::min(text.size(), N), field.bytes.data());
}

// The autodial grid: the text of each of rows 1..16 (index 0..15).
std::array<std::string, kMaxDtmfMemories> DtmfMemoryCells(const CodePlug& plug);

// Stores the text shown in grid row `memoryNumber` (1..16): an existing memory takes the
// digits, or goes away when the text is empty and the later ones move up; a row without a
// memory gets one only for a text that is not empty.
void StoreDtmfMemory(CodePlug& plug, int memoryNumber, std::string_view shown);

} // namespace orvik
