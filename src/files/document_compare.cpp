/*
 * Decides whether the working copy still matches the saved copy in every value the user can
 * change. Counted lists are paired entry by entry by their key field, so reordering alone is not a
 * change, and text fields compare by their trimmed values. Two option values and the held-key
 * functions are left out of the comparison, and factory test data counts only in test mode.
 */
#include "files/data_file.h"

#include <algorithm>
#include <array>

namespace orvik {
namespace {

// Two entries of a counted list match by their key field; an entry that moved to another
// position is still the same entry. Text fields compare as their trimmed values, which
// is exactly what FixedText's value() gives.
template <class T, std::size_t N, class Key, class Same>
bool sameList(const std::array<T, N>& working, const std::array<T, N>& saved, int16_t count,
              Key key, Same same) {
    // Only the first count entries are in use. The count is clamped to 0..N, so a bad stored count
    // neither reads past the arrays nor goes negative.
    const int used = std::clamp<int>(count, 0, static_cast<int>(N));
    for (int i = 0; i < used; ++i) {
        const T* w = &working[i];
        // When the keys at one position differ, the whole working list is searched for the saved
        // entry's key, and the last match wins. Example: saved [3,5] and working [5,3] pair 3 with
        // working[1] and 5 with working[0], so a swap alone still returns true.
        if (key(*w) != key(saved[i])) {
            w = nullptr;
            for (int j = 0; j < used; ++j)
                if (key(working[j]) == key(saved[i]))
                    w = &working[j];
            // A saved key absent from the working list means that entry was removed or renumbered.
            if (!w)
                return false;
        }
        if (!same(*w, saved[i]))
            return false;
    }
    return true;
}

// Compares every listed channel field except the channel number, which sameList has already
// matched by key. Frequencies and tones compare by their trimmed text.
bool sameChannel(const ChannelRecord& a, const ChannelRecord& b) {
    return a.InUse == b.InUse && a.RxFrequency.value() == b.RxFrequency.value() &&
           a.TxFrequency.value() == b.TxFrequency.value() && a.Reserved20 == b.Reserved20 &&
           a.TxUnset == b.TxUnset && a.RxTone.value() == b.RxTone.value() &&
           a.TxTone.value() == b.TxTone.value() && a.SpUnmute == b.SpUnmute &&
           a.TxPower == b.TxPower && a.ChannelSpacing == b.ChannelSpacing &&
           a.BusyLockout == b.BusyLockout && a.PttId == b.PttId &&
           a.AutodialMemory == b.AutodialMemory && a.Reserved44 == b.Reserved44 &&
           a.ScanAdd == b.ScanAdd && a.Reserved48 == b.Reserved48 && a.Reverse == b.Reverse &&
           a.TalkAround == b.TalkAround && a.OptSignal == b.OptSignal &&
           a.CallRelation == b.CallRelation && a.Call1 == b.Call1 && a.Call2 == b.Call2;
}

// Text fields compare as trimmed values: bring both sides to one canonical padding.
template <std::size_t N> void canonical(FixedText<N>& t) {
    // set(value()) rewrites the text from its trimmed value, so texts that differ only in padding
    // become equal under the struct's ==.
    t.set(t.value());
}

bool sameOptions(OptionalFeatures a, OptionalFeatures b) {
    // Not values whose change should raise the save question.
    a.SquelchTailNoSignalling = b.SquelchTailNoSignalling;
    a.CallResponse = b.CallResponse;
    // Both copies are canonicalised before the whole-struct == below.
    for (auto* o : {&a, &b})
        canonical(o->BeginOfTxCode), canonical(o->EndOfTxCode);
    return a == b;
}

bool sameDtmf(DtmfSettings a, DtmfSettings b) {
    for (auto* d : {&a, &b}) {
        canonical(d->SelfId), canonical(d->AltStunCode), canonical(d->BeginOfTxDtmf);
        canonical(d->EndOfTxDtmf), canonical(d->StunCode), canonical(d->KillCode);
    }
    return a == b;
}

// Only Key[0] and Key[1] take part.
bool sameKeys(const KeyAssignment& a, const KeyAssignment& b) {
    // The held-key functions are not compared.
    return a.Key[0] == b.Key[0] && a.Key[1] == b.Key[1];
}

} // namespace

bool IsUnchanged(const Document& doc) {
    const CodePlug& w = doc.working;
    const CodePlug& s = doc.saved;
    // Counts are checked first. sameList below receives only the working count, which is valid for
    // both sides only once the counts agree.
    if (w.ChannelCount != s.ChannelCount || w.DtmfMemoryCount != s.DtmfMemoryCount ||
        w.FleetSyncListCount != s.FleetSyncListCount || w.ReservedListCount != s.ReservedListCount)
        return false;
    // The four list checks short-circuit in order: once one list differs, the later lists are not
    // compared.
    const bool lists = sameList(
                           w.Channels, s.Channels, w.ChannelCount,
                           [](const ChannelRecord& c) { return c.ChannelNumber; }, sameChannel) &&
                       sameList(
                           w.DtmfMemories, s.DtmfMemories, w.DtmfMemoryCount,
                           [](const DtmfMemory& m) { return m.MemoryNumber; },
                           [](const DtmfMemory& a, const DtmfMemory& b) {
                               return a.Digits.value() == b.Digits.value();
                           }) &&
                       sameList(
                           w.FleetSyncList, s.FleetSyncList, w.FleetSyncListCount,
                           [](const FleetSyncListEntry& e) { return e.ListRow; },
                           [](const FleetSyncListEntry& a, const FleetSyncListEntry& b) {
                               return a.ListFleet == b.ListFleet && a.ListId == b.ListId;
                           }) &&
                       sameList(
                           w.ReservedList, s.ReservedList, w.ReservedListCount,
                           [](const ReservedListEntry& e) { return e.Number; },
                           [](const ReservedListEntry& a, const ReservedListEntry& b) {
                               return a.Text1.value() == b.Text1.value() &&
                                      a.Text2.value() == b.Text2.value() && a.Value1 == b.Value1 &&
                                      a.Value2 == b.Value2;
                           });
    // The companion settings count as well, and the factory test data counts only while test mode
    // is on.
    return lists && w.ModelCode.value() == s.ModelCode.value() && w.BandCode == s.BandCode &&
           w.MessageLine1.value() == s.MessageLine1.value() &&
           w.MessageLine2.value() == s.MessageLine2.value() &&
           doc.workingCompanion == doc.savedCompanion && sameDtmf(w.Dtmf, s.Dtmf) &&
           w.FleetSync == s.FleetSync && sameKeys(w.Keys, s.Keys) &&
           sameOptions(w.Options, s.Options) && w.Scan == s.Scan &&
           (!doc.factory.TestModeEnabled || SameAsSavedTestData(doc.factory));
}

} // namespace orvik
