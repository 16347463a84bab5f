/*
 * Builds the cause line for a file error by handing the scope's message texts to FileCauseText.
 */
#include "files/file_cause.h"

#include "files/file_scope.h"
#include "text/file_cause_text.h"

namespace orvik {

std::string FileCause(const FileScope& ctx, const std::filesystem::path& path,
                      std::error_code why) {
    return FileCauseText(ctx, ctx.msg, path, why);
}

} // namespace orvik
