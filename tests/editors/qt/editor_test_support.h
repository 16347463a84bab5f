#pragma once

#include "codeplug/codeplug_layout.h"
#include "support/link_bench.h"
#include "support/plug_files.h"
#include "support/qt/widgets.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QStringList>
#include <functional>

namespace orvik::test {

// A document exactly as a read from the virtual radio leaves it: the radio holds what this
// program would have written for RadioReadyPlug(), then `poke` changes its memory as
// another tool or a radio's own use might have.
inline bool ReadRadioInto(LinkBench& bench, const std::function<void(RadioImage&)>& poke) {
    bench.radio.memory() = RadioMemoryHolding(RadioReadyPlug(), {1, 0, 0});
    poke(bench.radio.memory());
    return bench.read();
}

inline CodePlugBytes RecordBytes(const AppContext& ctx) {
    return SerializeCodePlug(ctx.doc.working);
}

// A choice as a user makes it: the list drops down and the entry is clicked.
inline void Choose(QComboBox& box, int index) {
    box.showPopup();
    QAbstractItemView* view = box.view();
    const QRect entry = view->visualRect(view->model()->index(index, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, entry.center());
}

inline void Choose(QComboBox& box, const char* text) {
    const int index = box.findText(QString::fromUtf8(text));
    if (index < 0)
        throw std::logic_error(std::string("no entry ") + text);
    Choose(box, index);
}

inline QStringList Entries(const QComboBox& box) {
    QStringList entries;
    for (int i = 0; i < box.count(); ++i)
        entries << box.itemText(i);
    return entries;
}

} // namespace orvik::test
