#pragma once

#include <string>

namespace orvik {

struct AppContext;

// One screen about the open document: model, band, channels and the main options.
std::string DocumentSummary(AppContext& ctx);

} // namespace orvik
