#pragma once

#include "codeplug/codeplug_layout.h"
#include "support/link_bench.h"
#include "support/plug_files.h"
#include "support/qt/widgets.h"

#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>

namespace orvik::test {

// Settings a radio may well hold that a fresh document never has: the far ends of every
// list, a voice prompt ("Russian") and a squelch-tail value the lists do not offer, the
// alert key on a key, and band extension with a TX frequency beyond the band.
inline CodePlug UnusualRadioPlug() {
    CodePlug p = RadioReadyPlug();
    OptionalFeatures& o = p.Options;
    o.TimeOutTimer = 40, o.TotWarningTime = 10, o.SquelchLevel = 9, o.VoicePrompt = 3;
    o.TailEliminationType = 3, o.SquelchTailNoSignalling = 200, o.BatterySave = 3;
    o.VoxFunction = 1, o.VoxLevel = 9, o.VoxDelayTime = 27, o.CancelOperation = 1;
    o.VoxProceedTone = 1, o.CallResponse = 4, o.MicNoiseReduction = 2, o.Beep = 0;
    o.FrequencyShow = 1, o.CloneMode = 1, o.Compander = 1;
    p.Keys.Key = {15, 11, 13, 0};
    p.Channels[1].TxFrequency.set("49000000");
    return p;
}

inline constexpr CompanionSettings kUnusualCompanion{1, 0, 1};

// A document as a read from the virtual radio leaves it.
struct RadioDocument {
    LinkBench bench;
    AppContext& ctx = bench.ctx;

    void read(const CodePlug& plug, CompanionSettings companion = {1, 1, 0}) {
        bench.loadRadioWith(plug, companion);
        ASSERT_TRUE(bench.read());
    }
    CodePlugBytes record() const { return SerializeCodePlug(ctx.doc.working); }
};

// A control of an indexed array by the array's name and an enumerator: Combo1_3.
template <class T, class E> T& Control(const QObject& window, const char* array, E index) {
    const QByteArray name = QString("%1_%2").arg(array).arg(static_cast<int>(index)).toLatin1();
    return Child<T>(window, name.constData());
}

} // namespace orvik::test
