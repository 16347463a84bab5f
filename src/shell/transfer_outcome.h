#pragma once

#include "link/transfer_engine.h"
#include "link/write_run.h"

#include <ctime>
#include <string>

namespace orvik {

struct AppContext;

// The status bar's account of the last transfer, so the user need not remember which
// message said what: how a read ended, and what the radio holds after a write.
std::string ReadOutcomeText(const AppContext& ctx, TransferEnd end, const std::tm& when);
// `radioChanged`: the write sent blocks the radio kept, whether or not it finished.
std::string WriteOutcomeText(const AppContext& ctx, const WriteOutcome& outcome, bool radioChanged,
                             const std::tm& when);

} // namespace orvik
