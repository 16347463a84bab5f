/*
 * Builds the one-screen text about the open document and lists the frequencies that cannot be sent
 * to a radio. Both rely on UnsendableFrequencies, which names the fields of a channel whose stored
 * frequency is not a number. Such a field is shown quoted with its stored text and marked as
 * broken instead of being converted.
 */
#include "cli/document_summary.h"

#include "app/app_context.h"
#include "channels/freq_messages.h"
#include "codeplug/models.h"
#include "codeplug/tone_codec.h"
#include "link/channel_block.h"

#include <algorithm>

#include <sstream>

namespace orvik {

namespace {

// Any field name other than "RX" is taken as TX.
std::string storedFrequency(const ChannelRecord& c, const std::string& field) {
    return field == "RX" ? c.RxFrequency.value() : c.TxFrequency.value();
}

// The display text, or the stored text named as broken rather than shown as the band edge.
std::string frequencyText(AppContext& ctx, const ChannelRecord& c, const std::string& field) {
    // A broken field is caught here before FreqStoredToText sees its stored text.
    const auto faults = UnsendableFrequencies(c);
    if (std::find(faults.begin(), faults.end(), field) != faults.end())
        return "\"" + storedFrequency(c, field) + "\" (not a number)";
    return FreqStoredToText(ctx, storedFrequency(c, field));
}

} // namespace

std::vector<std::string> FrequencyFaults(const CodePlug& plug) {
    std::vector<std::string> lines;
    // Only the first ChannelCount channels are looked at; the slots after them are ignored.
    for (int i = 0; i < plug.ChannelCount; ++i) {
        const auto& c = plug.Channels[i];
        for (const auto& field : UnsendableFrequencies(c))
            lines.push_back("CH" + std::to_string(c.ChannelNumber) + " " + field + " frequency \"" +
                            storedFrequency(c, field) + "\" is not a number");
    }
    // Empty when every frequency can be sent.
    return lines;
}

std::string DocumentSummary(AppContext& ctx) {
    const auto& p = ctx.doc.working;
    const auto& o = p.Options;
    std::ostringstream s;
    s << "File:       " << ctx.doc.DocumentPath << "\n"
      << "Model:      " << ModelDisplayName(p.ModelCode.value()) << " (" << p.ModelCode.value()
      << ", version " << ctx.model.VersionText << ")\n"
      << "Band:       " << BandLabelOfCode(p.BandCode) << " (" << ctx.model.BandLow << " to "
      << ctx.model.BandHigh << " MHz)\n"
      << "Channels:   " << p.ChannelCount << " of 16\n";
    // One line per channel in use, each with its receive and transmit frequencies and tones.
    for (int i = 0; i < p.ChannelCount; ++i) {
        const auto& c = p.Channels[i];
        const auto tx = frequencyText(ctx, c, "TX");
        s << "  CH" << c.ChannelNumber << "  RX " << frequencyText(ctx, c, "RX") << "  TX "
          << (tx.empty() ? "none     " : tx) << "  decode "
          << ToneCodeToText(c.RxTone.value(), "None") << "  encode "
          << ToneCodeToText(c.TxTone.value(), "None") << "\n";
    }
    s << "Options:    time-out timer " << o.TimeOutTimer << ", squelch " << o.SquelchLevel
      << ", VOX level " << o.VoxLevel << ", VOX delay " << o.VoxDelayTime << ", beep " << o.Beep
      << ", voice prompt " << o.VoicePrompt << "\n"
      << "Keys:       PF1 " << p.Keys.Key[0] << ", PF2 " << p.Keys.Key[1] << "\n"
      << "Scan:       priority " << p.Scan.Priority << ", revert channel " << p.Scan.RevertChannel
      << "\n"
      << "DTMF:       self ID \"" << p.Dtmf.SelfId.value() << "\", " << p.DtmfMemoryCount
      << " autodial memories\n"
      << "Message:    \"" << p.MessageLine1.value() << "\" / \"" << p.MessageLine2.value()
      << "\"\n";
    return s.str();
}

} // namespace orvik
