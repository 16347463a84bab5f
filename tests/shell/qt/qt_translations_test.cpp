#include "shell/qt/qt_translations.h"

#include "text/text_table.h"

#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

namespace orvik {
namespace {

// Qt's standard button captions, as its own dialogs show them.
std::string cancelCaption() {
    return QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString();
}

TEST(QtTranslations, QtsOwnTextsFollowTheLanguage) {
    FollowLanguageInQtDialogs(kChinese);
    EXPECT_EQ(cancelCaption(), "取消");
    FollowLanguageInQtDialogs(kChinese); // again: still one translation, not two
    EXPECT_EQ(QCoreApplication::instance()->findChildren<QTranslator*>().size(), 1);
    FollowLanguageInQtDialogs(kEnglish);
    EXPECT_EQ(cancelCaption(), "Cancel");
}

} // namespace
} // namespace orvik
