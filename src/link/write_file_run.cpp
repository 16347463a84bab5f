/*
 * Writes a data file to the radio without keeping it as the document. A copy of the current
 * document is set aside and the file opened in its place. The copy and its model info are put back
 * if opening fails, if the run does not start, or when the run reports its outcome.
 */
#include "link/write_file_run.h"

#include "codeplug/models.h"
#include "files/data_file.h"
#include "link/link_scope.h"

#include <memory>

namespace orvik {

bool WriteFileToRadio(const LinkScope& ctx, WriteRun& run, const std::filesystem::path& file,
                      const WritePlan& plan, std::function<void(const WriteOutcome&)> done) {
    auto kept = std::make_shared<Document>(ctx.doc);
    const auto restore = [ctx, kept] {
        ctx.doc = *kept;
        ApplyModelInfo(ctx.model, ctx.doc.working);
    };
    if (!OpenDocument(ctx, file)) {
        restore();
        return false;
    }
    run.start(plan, [restore, done = std::move(done)](const WriteOutcome& outcome) {
        restore();
        if (done)
            done(outcome);
    });
    if (run.running())
        return true;
    restore();
    return false;
}

} // namespace orvik
