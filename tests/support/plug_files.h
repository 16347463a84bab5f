#pragma once

#include "codeplug/codeplug_layout.h"
#include "codeplug/defaults.h"
#include "platform/file_io.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace orvik::test {

inline CodePlug SamplePlug(const char* model = "RM40A", int16_t band = 2) {
    CodePlug p;
    p.ModelCode.set(model);
    p.BandCode = band;
    p.ChannelCount = 2;
    for (int i = 0; i < 2; ++i) {
        auto& c = p.Channels[i];
        c.ChannelNumber = static_cast<int16_t>(i + 1);
        c.InUse = 1;
        c.RxFrequency.set(i == 0 ? "43512500" : "44000000");
        c.TxFrequency.set("FFFFFFFF");
        c.RxTone.set("FFFF");
        c.TxTone.set("0108");
    }
    p.MessageLine1.set("HELLO");
    return p;
}

// A document as a radio can hold it: settings inside their ranges, the fields a radio does
// not keep at their defaults, and what an erased radio reports where the radio decides.
inline CodePlug RadioReadyPlug() {
    CodePlug p;
    ApplyCodedDefaults(p);
    const auto sample = SamplePlug();
    p.ModelCode = sample.ModelCode;
    p.BandCode = sample.BandCode;
    p.ChannelCount = sample.ChannelCount;
    p.Channels = sample.Channels;
    p.MessageLine1 = sample.MessageLine1;
    p.Options.ResetAllowed = 1;
    p.Scan.PriorityChannels.fill(kNoPriorityChannel); // empty slots as a radio reports them
    return p;
}

inline void WritePlug(const std::filesystem::path& file, const CodePlug& plug) {
    WriteFileWhole(file, SerializeCodePlug(plug));
}

// The whole of a test's own small file.
inline std::optional<std::vector<uint8_t>> FileBytes(const std::filesystem::path& file) {
    return ReadFileBytes(file, kTextFileLimit);
}

inline void WriteBytes(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
    WriteFileWhole(file, bytes);
}

} // namespace orvik::test
