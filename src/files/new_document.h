#pragma once

namespace orvik {

struct AppContext;

// Resets the document to the coded defaults, then lets the shipped template for the
// current model and band decide what a new document holds. The result counts as unchanged.
void NewDocument(AppContext& ctx);

} // namespace orvik
