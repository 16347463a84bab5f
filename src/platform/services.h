#pragma once

#include "platform/local_time.h"
#include "platform/prompter.h"
#include "platform/release_launcher.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvik {

// The services of the host the core reaches through; tests pass fakes.
struct Services {
    Prompter& prompter;
    ReleaseLauncher& launcher;
    std::function<std::vector<std::string>()> listPorts = [] { return std::vector<std::string>{}; };
    std::function<std::chrono::year_month_day()> today = [] {
        return std::chrono::year_month_day{
            std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())};
    };
    // A date as the user's system writes it in short; the desktop program asks the locale.
    std::function<std::string(std::chrono::year_month_day)> shortDate = IsoDate;
    // A date as the printed report writes it: the user's short form, and in a Chinese report
    // the Chinese form of it.
    std::function<std::string(std::chrono::year_month_day, bool chinese)> reportDate =
        [](std::chrono::year_month_day d, bool) { return IsoDate(d); };
    // The date a date text of a record names: as `shortDate` writes it, or year first.
    std::function<std::optional<std::chrono::year_month_day>(std::string_view)> readDate =
        ReadIsoDate;
};

} // namespace orvik
