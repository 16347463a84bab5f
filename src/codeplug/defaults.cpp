/*
 * Resets a code plug to the coded defaults. It empties the channel, DTMF memory and FleetSync
 * lists and resets the options, keys, scan, DTMF and FleetSync settings to fixed values. Two
 * options survive the reset.
 */
#include "codeplug/defaults.h"

#include <algorithm>

namespace orvik {

void ApplyCodedDefaults(CodePlug& plug) {
    plug.ChannelCount = 0;

    auto& o = plug.Options;
    // These two are saved and put back after the reset, so they keep their earlier values.
    const auto squelchTail = o.SquelchTailNoSignalling;
    const auto callResponse = o.CallResponse;
    o = OptionalFeatures{};
    o.TimeOutTimer = 4;
    o.TotWarningTime = 5;
    o.SquelchLevel = 4;
    o.Beep = 1;
    o.BeginOfTxCode.set("12345");
    o.EndOfTxCode.set("");
    o.VoxLevel = 3;
    o.VoxDelayTime = 17;
    o.SquelchTailNoSignalling = squelchTail;
    o.CallResponse = callResponse;

    // Only PF2 gets a function (code 1); the others are left unassigned.
    plug.Keys.Key = {255, 1, 255, 255};

    auto& s = plug.Scan;
    s.Priority = 0;
    s.PriorityChannels.fill(255);
    s.LookBackTimeA = 2;
    s.LookBackTimeB = 2;
    s.RevertChannel = 1;
    s.DropoutDelayTime = 3;
    s.TxDwellTime = 3;

    auto& d = plug.Dtmf;
    d = DtmfSettings{};
    d.DtmfSpeed = 1;
    d.FirstDigitDelay = 10;
    d.DtmfSideTone = 1;
    // "000" padded with spaces and no NUL, as the radio makers' own files hold it.
    d.SelfId.bytes.fill(' ');
    std::fill_n(d.SelfId.bytes.begin(), 3, '0');
    d.GroupCode = 255;
    d.AutoResetTimer = 10;
    for (auto* t : {&d.BeginOfTxDtmf, &d.EndOfTxDtmf, &d.StunCode, &d.KillCode})
        t->set("");
    d.AltStunCode.set("");

    // In field order: OwnFleet 255, OwnId 0, baud rate 0, modulation delay 400, message timer 10,
    // side tone 1.
    plug.FleetSync = FleetSyncSettings{255, 0, 0, 400, 10, 1};

    plug.DtmfMemoryCount = 0;
    plug.FleetSyncListCount = 0;
    plug.MessageLine1.set("");
    plug.MessageLine2.set("");
}

} // namespace orvik
