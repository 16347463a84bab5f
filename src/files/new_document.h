#pragma once

namespace orvik {

struct FileScope;

// Resets the document to the coded defaults, then lets the shipped template for the
// current model and band decide what a new document holds. The result counts as unchanged.
void NewDocument(const FileScope& ctx);

} // namespace orvik
