#pragma once

#include "uikit/comboboxvalseditordelegate.h"
#include "uikit/tableparameter.h"

// A column that picks one of a list of (text, value) entries. The edit role
// answers the current value, so an editor opened and closed without a change
// commits what is already there; a value outside the list is refused.
template<class R>
class TableParameterComboBoxVals : public TableParameter<R>
{
public:
    using Item = ComboBoxValsEditorDelegate::Item;

    virtual QList<Item> items(R record) const = 0;
    virtual QString currentText(R record) const = 0;
    virtual bool setCurrent(R record, const QVariant &value) = 0;
    virtual QVariant currentValue(R record) const = 0;

    Qt::ItemFlags flags(R record) const override
    {
        Qt::ItemFlags result = TableParameter<R>::flags(record);
        if (items(record).size() < 2)
            result &= ~Qt::ItemIsEditable;
        return result;
    }

    QAbstractItemDelegate *createDelegate(QObject *parent) const override
    {
        return new ComboBoxValsEditorDelegate(parent);
    }

    QVariant displayData(R record, int role) const override
    {
        switch (role) {
        case Qt::DisplayRole:
            return currentText(record);
        case Qt::EditRole:
            return currentValue(record);
        case Qt::BackgroundRole:
            return this->validityBackground(record);
        case ComboBoxValsEditorDelegate::ItemsRole:
            return QVariant::fromValue(items(record));
        default:
            return QVariant();
        }
    }

    // The delegate writes the chosen (text, value) entry; a bare value does as well.
    static QVariant chosenValue(const QVariant &value)
    {
        return value.userType() == qMetaTypeId<Item>() ? value.value<Item>().value : value;
    }

    bool setEditData(R record, const QVariant &value, int role) override
    {
        if (role != Qt::EditRole)
            return false;
        const QVariant chosen = chosenValue(value);
        const QList<Item> entries = items(record);
        for (const Item &entry : entries) {
            if (entry.value == chosen)
                return setCurrent(record, entry.value);
        }
        return false;
    }
};
