/*
 * Names the program's .dat and .ted files in the Type column from the language tables, matching
 * the suffix in any case; folders and other files keep the base provider's names.
 */
#include "platform/qt/file_type_names.h"

#include <QFileInfo>

namespace orvik {

QString FileTypeNames::type(const QFileInfo& info) const {
    if (info.isFile()) {
        const QString suffix = info.suffix().toLower();
        if (suffix == QLatin1String("dat"))
            return QString::fromStdString(Tr(lang_, texts_.DataFileType));
        if (suffix == QLatin1String("ted"))
            return QString::fromStdString(Tr(lang_, texts_.TestDataFileType));
    }
    return QFileIconProvider::type(info);
}

} // namespace orvik
