/*
 * Creates and runs the grid's in-place editors. createEditor builds an editor for the cell's
 * column and tags it with the cell it edits. setEditorData records the text the editor opened
 * with, and setModelData stores only text that differs from it. eventFilter ends an edit on Enter,
 * Tab or Shift+Tab, including keys typed into the tone list's own text box, and then hands the key
 * to `left` so the grid can move. The shared TxPrefill links the two frequency cells: storing an
 * RX frequency in setModelData lets that row's empty TX editor open with the RX text.
 */
#include "channels/qt/channel_cell_delegate.h"

#include "channels/channel_cell_text.h"
#include "channels/channel_columns.h"
#include "platform/qt/table_text.h"
#include "platform/qt/text_box_filter.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace orvik {
namespace {

// The frequency box's maximum length.
constexpr int kFrequencyLength = 9;
// The tone box's maximum length; EditorText also cuts an editable list's text to this length.
constexpr int kToneLength = 5;
// Property names kept on each editor; eventFilter and setModelData read them back.
const char* const kOpenedText = "openedText"; // what the editor showed when it was opened
const char* const kGridIndex = "gridIndex";   // the cell it edits

// Builds a list that takes no typed text, holding the given entries in order.
QComboBox* fixedList(QWidget* parent, const char* name, const std::vector<std::string>& entries) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    for (const auto& e : entries)
        box->addItem(q(e));
    return box;
}

} // namespace

ChannelCellDelegate::ChannelCellDelegate(const ChannelScope& ctx, TxPrefill& prefill,
                                         QObject* parent)
    : QStyledItemDelegate(parent), ctx_(ctx), prefill_(prefill) {}

// The cell is recorded on the editor so that eventFilter can still report it after the editor is
// closed.
QWidget* ChannelCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                           const QModelIndex& index) const {
    QWidget* editor = makeEditor(parent, index.column());
    if (editor)
        editor->setProperty(kGridIndex, QVariant::fromValue(index));
    return editor;
}

// Any column without a case here gets no editor.
QWidget* ChannelCellDelegate::makeEditor(QWidget* parent, int column) const {
    switch (column) {
    case kColRxFrequency:
    case kColTxFrequency: {
        auto* box = new QLineEdit(parent);
        box->setObjectName(QStringLiteral("Text1"));
        box->setMaxLength(kFrequencyLength);
        // Only digits and dots get in; together with the length limit, at most nine of them.
        box->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*")), box));
        box->setAlignment(Qt::AlignCenter);
        InstallTextBoxRules(box);
        return box;
    }
    case kColRxTone:
    case kColTxTone: {
        // Both tone columns offer the RX tone list. The list is editable, so a tone that is not in
        // the list can still be typed.
        QComboBox* box = fixedList(parent, "Combo1_0", ChannelChoiceList(ctx_, kColRxTone));
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setCompleter(nullptr); // a typed "100" is its own tone, not "100.0"
        box->lineEdit()->setMaxLength(kToneLength);
        InstallTextBoxRules(box->lineEdit());
        // Keys typed into a combo box go to its line edit, so the delegate watches the line edit
        // as well to catch Enter and Tab.
        box->lineEdit()->installEventFilter(const_cast<ChannelCellDelegate*>(this));
        return box;
    }
    case kColTxPower:
    case kColScanAdd:
    case kColChannelSpacing: {
        const char* name = column == kColTxPower   ? "Combo2_0"
                           : column == kColScanAdd ? "Combo4_0"
                                                   : "Combo3_0";
        QComboBox* box = fixedList(parent, name, ChannelChoiceList(ctx_, column));
        // A fixed list stores the moment an entry is chosen, as everywhere.
        auto* self = const_cast<ChannelCellDelegate*>(this);
        // activated fires only on a user's pick, not on setCurrentIndex. commitData stores the
        // pick at once and leaves the editor open.
        connect(box, &QComboBox::activated, self, [self, box] { emit self->commitData(box); });
        return box;
    }
    default:
        return nullptr;
    }
}

void ChannelCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    const QString shown = index.data(Qt::EditRole).toString();
    // The opened text is recorded before the TX prefill. A prefilled TX box therefore differs from
    // its opened text ("") and is stored when it is left.
    editor->setProperty(kOpenedText, shown);
    if (auto* box = qobject_cast<QLineEdit*>(editor)) {
        box->setText(shown);
        // A TX frequency entered right after this row's RX frequency was stored starts as it.
        if (index.column() == kColTxFrequency &&
            prefill_.TakeOnTxFocus(index.row() + 1, shown.isEmpty()))
            box->setText(index.siblingAtColumn(kColRxFrequency).data().toString());
        box->selectAll();
    } else if (auto* list = qobject_cast<QComboBox*>(editor)) {
        // Signals are blocked so that setting up the list emits no change signals.
        const QSignalBlocker quiet(list);
        // A text that is not in the list gives index -1, so nothing is selected.
        list->setCurrentIndex(list->findText(shown));
        if (list->isEditable()) {
            list->setEditText(shown);
            list->lineEdit()->selectAll();
        }
    }
}

QString ChannelCellDelegate::EditorText(QWidget* editor) {
    if (auto* box = qobject_cast<QLineEdit*>(editor))
        return box->text();
    if (auto* list = qobject_cast<QComboBox*>(editor))
        return list->isEditable() ? list->currentText().left(kToneLength) : list->currentText();
    return {};
}

void ChannelCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                       const QModelIndex& index) const {
    const QString text = EditorText(editor);
    // An editor left as it was opened stores nothing, so an odd stored value is not replaced by
    // its own display text.
    if (text == editor->property(kOpenedText).toString())
        return;
    // The property is updated so that committing the same text a second time, as when eventFilter
    // commits and focus loss follows, stores nothing again.
    editor->setProperty(kOpenedText, text);
    // Only a non-empty RX entry arms the prefill; emptying the RX cell does not.
    if (index.column() == kColRxFrequency && !text.isEmpty())
        prefill_.RxEntered(index.row() + 1);
    model->setData(index, text, Qt::EditRole);
}

void ChannelCellDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                               const QModelIndex&) const {
    const QRect cell = option.rect;
    if (qobject_cast<QLineEdit*>(editor))
        editor->setGeometry(cell);
    else // a list keeps its own height, at the cell's left and top with the cell's width
        editor->setGeometry(cell.left(), cell.top(), cell.width(),
                            std::max(cell.height(), editor->sizeHint().height()));
}

void ChannelCellDelegate::TypeInto(QWidget* editor, const QString& typed) {
    if (auto* box = qobject_cast<QLineEdit*>(editor)) {
        box->clear();
        // An unaccepted character, such as a letter in a frequency box, is dropped.
        box->insert(typed); // through the validator, as a key would be
        return;
    }
    auto* list = qobject_cast<QComboBox*>(editor);
    if (!list)
        return;
    if (list->isEditable()) {
        list->lineEdit()->clear();
        list->lineEdit()->insert(typed);
        return;
    }
    // The first entry starting with the typed text wins, ignoring case; with no match the current
    // entry stays.
    for (int i = 0; i < list->count(); ++i)
        if (list->itemText(i).startsWith(typed, Qt::CaseInsensitive)) {
            list->setCurrentIndex(i);
            return;
        }
}

// Enter, Tab and Shift+Tab store and close here, so the grid decides where to go next;
// Escape and the loss of the focus keep their usual meaning (drop, store).
bool ChannelCellDelegate::eventFilter(QObject* watched, QEvent* event) {
    auto* editor = qobject_cast<QWidget*>(watched);
    // Key events from the tone list's line edit are handled as if they came from the list itself.
    if (editor && qobject_cast<QComboBox*>(editor->parentWidget()) &&
        editor == static_cast<QComboBox*>(editor->parentWidget())->lineEdit())
        editor = editor->parentWidget(); // the tone list's own text box
    if (event->type() != QEvent::KeyPress || !editor)
        return QStyledItemDelegate::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool ends = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab ||
                      key == Qt::Key_Backtab;
    if (!ends) {
        // Other keys from the line edit return false, so the line edit and the list handle them,
        // Escape included.
        if (watched != editor) // the tone list's text box: Escape is the list's to handle
            return false;
        return QStyledItemDelegate::eventFilter(watched, event);
    }
    // The text and the cell are read before closing, because the view releases the editor once it
    // is closed.
    const QString text = EditorText(editor);
    const QVariant where = editor->property(kGridIndex);
    emit commitData(editor);
    emit closeEditor(editor, QAbstractItemDelegate::NoHint);
    // `left` runs last, after the edit was stored and the editor closed. Returning true consumes
    // the key so the view does not move as well.
    if (left && where.isValid())
        left(key, where.toModelIndex(), text);
    return true;
}

} // namespace orvik
