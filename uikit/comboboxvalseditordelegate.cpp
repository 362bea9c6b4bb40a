/*
 * Edits a cell by picking among (text, value) entries read from ItemsRole. The edit role is
 * matched against the entries' values, and the opened position is stored on the editor.
 * setModelData sends back an Item holding both text and value, and only when a different entry was
 * chosen.
 */
#include "uikit/comboboxvalseditordelegate.h"

#include <QComboBox>

static const char openedIndexProperty[] = "openedIndex";

ComboBoxValsEditorDelegate::ComboBoxValsEditorDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

QWidget *ComboBoxValsEditorDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                                  const QModelIndex &index) const
{
    Q_UNUSED(option)
    auto *editor = new QComboBox(parent);
    const QList<Item> items = index.data(ItemsRole).value<QList<Item>>();
    for (const Item &item : items)
        editor->addItem(item.text, item.value);
    return editor;
}

void ComboBoxValsEditorDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *combo = static_cast<QComboBox *>(editor);
    // The edit-role variant must equal an entry's value; a value found in no entry leaves the
    // index at -1, and then nothing is written unless an entry is picked.
    combo->setCurrentIndex(combo->findData(index.data(Qt::EditRole), Qt::UserRole, Qt::MatchExactly));
    combo->setProperty(openedIndexProperty, combo->currentIndex());
}

void ComboBoxValsEditorDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                              const QModelIndex &index) const
{
    auto *combo = static_cast<QComboBox *>(editor);
    if (combo->currentIndex() < 0 || combo->currentIndex() == combo->property(openedIndexProperty).toInt())
        return;
    // The model receives a whole Item in a QVariant, so its setData has to unpack that metatype
    // rather than a bare value.
    model->setData(index, QVariant::fromValue(Item{combo->currentText(), combo->currentData()}),
                   Qt::EditRole);
}

void ComboBoxValsEditorDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                                      const QModelIndex &index) const
{
    Q_UNUSED(index)
    editor->setGeometry(option.rect);
}
