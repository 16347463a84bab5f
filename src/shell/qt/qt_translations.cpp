#include "shell/qt/qt_translations.h"

#include "text/text_table.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace orvik {
namespace {

const QString kTranslatorName = QStringLiteral("orvikQtTranslation");

} // namespace

// The translator is a child of the application, found again by name, so the program
// holds no state of its own for it.
void FollowLanguageInQtDialogs(int languageIndex) {
    QCoreApplication* app = QCoreApplication::instance();
    if (auto* old = app->findChild<QTranslator*>(kTranslatorName, Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(old);
        delete old;
    }
    if (languageIndex != kChinese)
        return;
    auto* translator = new QTranslator(app);
    translator->setObjectName(kTranslatorName);
    if (!translator->load(QStringLiteral("qtbase_zh_CN"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator))
        delete translator;
}

} // namespace orvik
