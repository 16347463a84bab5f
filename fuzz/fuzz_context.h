#pragma once

// A program context for the fuzz targets: the program folder's texts and DEC table, a
// prompter that answers every question at once, and no file written by start-up.
#include "app/app_context.h"
#include "app/texts.h"
#include "codeplug/dec_table.h"
#include "codeplug/models.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace orvik::fuzz {

class QuickPrompter : public Prompter {
  public:
    // Decides the OK/Cancel questions; OK while empty.
    std::function<bool(const std::string& text)> okTo;

    Answer message(const std::string& text, Icon, Buttons buttons, const std::string&) override {
        if (buttons == Buttons::OkCancel)
            return !okTo || okTo(text) ? Answer::Ok : Answer::Cancel;
        return buttons == Buttons::YesNo ? Answer::No : Answer::Ok;
    }
    std::optional<std::string> saveFileName(const std::string&, const std::string&, bool) override {
        return std::nullopt;
    }
    std::optional<std::string> openFileName(const std::string&, const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> askPassword(const std::string&) override { return std::nullopt; }
};

class NoLauncher : public ReleaseLauncher {
  public:
    std::string start(const std::filesystem::path&) override { return "not here"; }
    void endProcess() override {}
};

// A private folder for the files a target writes, in memory where the system has one: every
// save syncs, and on a disk that would cost more than the rest of the run.
inline std::filesystem::path ScratchFolder() {
    static const std::filesystem::path dir = [] {
        std::error_code ec;
        const auto shm = std::filesystem::path("/dev/shm");
        const auto base =
            std::filesystem::is_directory(shm, ec) ? shm : std::filesystem::temp_directory_path();
        std::string t = (base / "orvik-fuzz-XXXXXX").string();
        return std::filesystem::path(::mkdtemp(t.data()));
    }();
    return dir;
}

struct FuzzApp {
    QuickPrompter prompter;
    NoLauncher launcher;
    AppContext ctx{ProgramFolder{ORVIK_RESOURCE_DIR},
                   {prompter, launcher, [] { return std::vector<std::string>{}; }}};

    FuzzApp() {
        LoadMainTexts(ctx.texts);
        SetBandLimits(ctx.model);
        LoadDecTable(ctx.dec, ctx.folder / "dec.tbl");
    }
};

} // namespace orvik::fuzz
