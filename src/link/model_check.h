#pragma once

namespace orvik {

struct LinkScope;

// Before any block moves: the radio must be our model, band and a version this release
// goes with, and a radio that was killed or stunned over the air is never written.
// Shows what it finds wrong; true when the transfer may go on.
bool ModelCheckPasses(const LinkScope& ctx, bool writing);

} // namespace orvik
