// A data file and its companion as they come: the open refuses or loads them, and a
// loaded document saves and opens again to the same record.
#include "files/data_file.h"
#include "fuzz_context.h"
#include "platform/file_io.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace orvik;
    // The first 2019 bytes are the data file (or all of it when shorter), the rest the
    // companion; a data file of any other size is seldom worth the fuzzer's time.
    const std::size_t split = std::min<std::size_t>(size, 2019);
    const auto file = fuzz::ScratchFolder() / "f.dat";
    WriteFileWhole(file, {data, split});
    WriteFileWhole(CompanionPath(file), {data + split, size - split});

    fuzz::FuzzApp app;
    if (!OpenDocument(app.ctx, file))
        return 0;
    if (!IsUnchanged(app.ctx.doc))
        std::abort();
    const auto copy = fuzz::ScratchFolder() / "g.dat";
    if (!SaveDocument(app.ctx, copy))
        std::abort();
    fuzz::FuzzApp again;
    if (!OpenDocument(again.ctx, copy) || !(again.ctx.doc.working == app.ctx.doc.working))
        std::abort();
    return 0;
}
