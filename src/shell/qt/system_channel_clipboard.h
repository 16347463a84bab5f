#pragma once

#include <QString>
#include <optional>

namespace orvik {

struct CsvScope;

// The channel rows on the desktop's clipboard, as channel exchange text with its header, so
// channels move between Orvik windows, Orvik instances and a spreadsheet. What Orvik copied
// itself pastes from its own clipboard, which keeps every setting of a channel.
class SystemChannelClipboard {
  public:
    // After Copy or Cut: the rows on the program's clipboard go on the desktop's too.
    void publish(const CsvScope& ctx);

    // Before Paste: channel exchange text that another program (or another Orvik) put on
    // the desktop's clipboard is pasted here, at consecutive positions from `position`,
    // through the import's checks. False when the clipboard holds no such text or holds
    // what this program put there (nothing: the program's own clipboard pastes then);
    // otherwise the number of channels pasted, 0 when they did not fit.
    std::optional<int> pasteForeign(const CsvScope& ctx, int group, int position);

  private:
    QString published_;
};

} // namespace orvik
