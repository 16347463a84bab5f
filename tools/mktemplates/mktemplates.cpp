// Writes the new-document templates RM40A_0.dat .. RM40A_2.dat, one per band, from the
// coded defaults, so that the shipped files and the code always agree.
#include "codeplug/codeplug_layout.h"
#include "codeplug/defaults.h"
#include "platform/file_io.h"

#include <cstdio>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: orvik-mktemplates FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    for (int band = 0; band < 3; ++band) {
        orvik::CodePlug plug;
        orvik::ApplyCodedDefaults(plug);
        plug.ModelCode.set("RM40A");
        plug.BandCode = static_cast<int16_t>(band);
        const auto bytes = orvik::SerializeCodePlug(plug);
        const auto file = folder / ("RM40A_" + std::to_string(band) + ".dat");
        if (!orvik::WriteFileWhole(file, bytes)) {
            std::fprintf(stderr, "cannot write %s\n", file.c_str());
            return 1;
        }
    }
    return 0;
}
