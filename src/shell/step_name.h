#pragma once

#include "codeplug/document_history.h"
#include "text/text_table.h"

namespace orvik {

struct AppContext;

// The name of a step in both languages, from what it changed, in the words the diff uses:
// "Channel 3 RX", "PF1", or the first of several fields "and 2 more".
TextTable StepName(AppContext& ctx, const DocumentState& before, const DocumentState& after);

} // namespace orvik
