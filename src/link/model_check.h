#pragma once

#include "link/packets.h"
#include "text/text_table.h"

#include <string>

namespace orvik {

struct LinkScope;

// What keeps a radio from a transfer of the open document.
enum class RadioMismatch { None, Model, Version, Band, Killed, Stunned };

// A read needs our model and a version this release goes with; a write also needs the
// document's band and a radio that was not killed or stunned over the air.
RadioMismatch FindMismatch(const LinkScope& ctx, const packets::RadioIdentity& radio, bool writing);

// The mismatch in one line, in both languages, for a radio a group write refuses.
TextTable MismatchReason(const LinkScope& ctx, RadioMismatch mismatch,
                         const packets::RadioIdentity& radio);

// The two model codes share one memory layout: both count as the first.
std::string NormalisedModel(std::string code);

// Before any block moves: the radio must be our model, band and a version this release
// goes with, and a radio that was killed or stunned over the air is never written.
// Shows what it finds wrong; true when the transfer may go on.
bool ModelCheckPasses(const LinkScope& ctx, bool writing);

} // namespace orvik
