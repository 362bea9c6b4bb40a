/*
 * Edits a yes/no cell with a combo box whose "No" and "Yes" entries carry 0 and 1 as data.
 * setEditorData selects the entry from the edit role's truth value and stores that position on the
 * editor. setModelData compares against it, so closing the editor without changing the answer
 * writes nothing.
 */
#include "uikit/boolboxeditordelegate.h"

#include <QComboBox>

// Dynamic property on each editor holding the entry it opened at; setModelData compares against
// the value that setEditorData left here.
static const char openedIndexProperty[] = "openedIndex";

BoolBoxEditorDelegate::BoolBoxEditorDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

QWidget *BoolBoxEditorDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                             const QModelIndex &index) const
{
    Q_UNUSED(option) Q_UNUSED(index)
    auto *editor = new QComboBox(parent);
    editor->addItem(tr("No"), 0u);
    editor->addItem(tr("Yes"), 1u);
    return editor;
}

void BoolBoxEditorDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *combo = static_cast<QComboBox *>(editor);
    combo->setCurrentIndex(index.data(Qt::EditRole).toBool() ? 1 : 0);
    // Example: a true cell opens on index 1; if the person leaves it on Yes, setModelData sees 1
    // == 1 and returns.
    combo->setProperty(openedIndexProperty, combo->currentIndex());
}

void BoolBoxEditorDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                         const QModelIndex &index) const
{
    auto *combo = static_cast<QComboBox *>(editor);
    if (combo->currentIndex() == combo->property(openedIndexProperty).toInt())
        return;
    // Writes the entry's data, the unsigned 0 or 1, not a bool.
    model->setData(index, combo->currentData(), Qt::EditRole);
}

void BoolBoxEditorDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                                 const QModelIndex &index) const
{
    Q_UNUSED(index)
    editor->setGeometry(option.rect);
}
