/*
 * Turns a file error code into the localized second line of a file message by picking one of the
 * MessageTexts causes.
 */
#include "text/file_cause_text.h"

#include "text/fill_in.h"
#include "text/message_texts.h"

namespace orvik {

std::string FileCauseText(const Voice& voice, const MessageTexts& msg,
                          const std::filesystem::path& path, std::error_code why) {
    using E = std::errc;
    // Any code not matched below keeps this general text.
    const TextTable* text = &msg.FileOtherCause;
    if (why == E::no_such_file_or_directory || why == E::not_a_directory)
        text = &msg.FileNotFound;
    else if (why == E::is_a_directory)
        text = &msg.FileIsFolder;
    else if (why == E::permission_denied || why == E::operation_not_permitted ||
             why == E::read_only_file_system)
        text = &msg.FileDenied;
    else if (why == E::no_space_on_device || why == E::file_too_large)
        text = &msg.FileDiskFull;
    else if (why == E::invalid_argument)
        text = &msg.FileNotRegular;
    // Only FileOtherCause holds %2, so the system's own message appears there alone; the other
    // texts use %1 only, and FillIn drops the unused value.
    return FillIn(voice.tr(*text), {path.string(), why.message()});
}

} // namespace orvik
