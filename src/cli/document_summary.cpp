#include "cli/document_summary.h"

#include "app/app_context.h"
#include "codeplug/freq_codec.h"
#include "codeplug/models.h"
#include "codeplug/tone_codec.h"

#include <sstream>

namespace orvik {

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
    for (int i = 0; i < p.ChannelCount; ++i) {
        const auto& c = p.Channels[i];
        const auto tx = FreqStoredToText(ctx, c.TxFrequency.value());
        s << "  CH" << c.ChannelNumber << "  RX " << FreqStoredToText(ctx, c.RxFrequency.value())
          << "  TX " << (tx.empty() ? "none     " : tx) << "  decode "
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
