#pragma once

#include "text/desktop_texts.h"

#include <QFileIconProvider>

namespace orvik {

// The file dialog's Type column for the program's own files, which the desktop's MIME
// database may not know (a ".dat" says little by its name): "Orvik data file" rather than
// "unknown", in the current language. Other files keep the desktop's names.
class FileTypeNames : public QFileIconProvider {
  public:
    FileTypeNames(const LanguageState& lang, const DesktopTexts& texts)
        : lang_(lang), texts_(texts) {}
    QString type(const QFileInfo& info) const override;

  private:
    const LanguageState& lang_;
    const DesktopTexts& texts_;
};

} // namespace orvik
