/*
 * Edits a text cell with a combo box whose entries come from the index's user-role string list.
 * setEditorData selects the entry matching the edit-role text and records that position on the
 * editor. setModelData writes the current text back only if the selection moved.
 */
#include "uikit/comboboxeditordelegate.h"

#include <QComboBox>

static const char openedIndexProperty[] = "openedIndex";

ComboBoxEditorDelegate::ComboBoxEditorDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

QWidget *ComboBoxEditorDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                              const QModelIndex &index) const
{
    Q_UNUSED(option)
    auto *editor = new QComboBox(parent);
    editor->addItems(index.data(Qt::UserRole).toStringList());
    return editor;
}

void ComboBoxEditorDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *combo = static_cast<QComboBox *>(editor);
    // Text that is not in the list gives -1 and an empty combo; unless the person then picks an
    // entry, setModelData sees -1 and writes nothing.
    combo->setCurrentIndex(combo->findText(index.data(Qt::EditRole).toString()));
    combo->setProperty(openedIndexProperty, combo->currentIndex());
}

void ComboBoxEditorDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                          const QModelIndex &index) const
{
    auto *combo = static_cast<QComboBox *>(editor);
    if (combo->currentIndex() < 0 || combo->currentIndex() == combo->property(openedIndexProperty).toInt())
        return;
    model->setData(index, combo->currentText(), Qt::EditRole);
}

void ComboBoxEditorDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                                  const QModelIndex &index) const
{
    Q_UNUSED(index)
    editor->setGeometry(option.rect);
}
