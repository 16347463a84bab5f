#include "cli/document_summary.h"

#include "app/app_context.h"
#include "codeplug/models.h"

#include <sstream>

namespace orvik {

std::string DocumentSummary(const AppContext& ctx) {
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
        s << "  CH" << c.ChannelNumber << "  RX " << c.RxFrequency.value() << "  TX "
          << c.TxFrequency.value() << "  tones " << c.RxTone.value() << "/" << c.TxTone.value()
          << "\n";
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
