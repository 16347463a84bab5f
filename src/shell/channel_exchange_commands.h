#pragma once

namespace orvik {

struct AppContext;

// File › Export Channels…: asks where (the dialog asks before a file is replaced) and
// writes every channel there, whole or not at all. True when the file was written.
bool ExportChannels(AppContext& ctx);

// File › Import Channels…: asks for a channel file and brings its channels into the
// working copy in one step, which the user can still drop by not saving. The user is told
// how many came in and which rows were left out. True when the document changed.
bool ImportChannels(AppContext& ctx);

} // namespace orvik
