#pragma once

namespace orvik {

struct AppContext;

// The one-record channel clipboard behind the Cut, Copy, Paste and Delete commands. Each
// takes a channel number; the clipboard lives in ctx.chan.
void CopyChannel(AppContext& ctx, int channelNumber);
void CutChannel(AppContext& ctx, int channelNumber);
// Does nothing before the first Copy or Cut. A copied empty position deletes the target;
// a copied channel lands on the target with its frequencies brought into the current band.
void PasteChannel(AppContext& ctx, int channelNumber);
void DeleteChannel(AppContext& ctx, int channelNumber);

} // namespace orvik
