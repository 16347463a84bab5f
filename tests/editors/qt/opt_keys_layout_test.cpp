/*
 * Builds each of the two option windows in its own MDI area, once in English and once in Chinese,
 * shows it active and checks widths. The frame must be at least as wide as its title text. Labels
 * and group boxes are measured by the advance of their text. Buttons and combo boxes are measured
 * by their size hint. Any other widget needs 0 and always passes.
 */
#include "editors/qt/frm_key_assignm.h"
#include "editors/qt/frm_opt_features.h"
#include "radio_document.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <functional>

namespace orvik {
namespace {

// Whatever a window shows is at least as wide as it asks to be: no caption, frame title
// or list entry is cut off, in either language.
TEST(OptKeysLayout, NoCaptionOrEntryIsClipped) {
    test::RadioDocument doc;
    // Factories rather than ready-made windows, so that each language gets a window built after
    // the language index is set.
    const std::function<QWidget*()> windows[] = {
        [&] { return new FrmOptFeatures(doc.ctx); },
        [&] { return new FrmKeyAssignm(doc.ctx); },
    };
    for (const int language : {kEnglish, kChinese})
        for (const auto& make : windows) {
            // Set before make() runs, so that the new window sees this language when it is built.
            doc.ctx.lang.LanguageIndex = language;
            // A fresh area for each iteration owns the sub-window it is given and discards it when
            // the iteration ends.
            QMdiArea area;
            QMdiSubWindow* frame = area.addSubWindow(make());
            frame->show();
            // An ASSERT failure ends the whole test, not just this window.
            ASSERT_TRUE(test::ShowActive(area));
            const QWidget& window = *frame->widget();
            const QString where = window.objectName() + (language == kChinese ? " zh" : " en");
            EXPECT_GE(frame->width(), frame->fontMetrics().horizontalAdvance(window.windowTitle()))
                << test::Text(where);
            for (QWidget* w : window.findChildren<QWidget*>()) {
                // Hidden children are skipped, so a control hidden in one language or state is not
                // measured.
                if (!w->isVisible())
                    continue;
                int needed = 0;
                if (auto* label = qobject_cast<QLabel*>(w))
                    needed = label->fontMetrics().horizontalAdvance(label->text());
                else if (auto* button = qobject_cast<QAbstractButton*>(w))
                    needed = button->sizeHint().width();
                else if (auto* combo = qobject_cast<QComboBox*>(w))
                    needed = combo->sizeHint().width();
                else if (auto* group = qobject_cast<QGroupBox*>(w))
                    needed = group->fontMetrics().horizontalAdvance(group->title());
                // The object name in the message identifies the clipped control, for example
                // "FrmKeyAssignm zh" followed by that name.
                EXPECT_GE(w->width(), needed) << test::Text(where + " " + w->objectName());
            }
        }
}

} // namespace
} // namespace orvik
