/*
 * A yes/no column whose cell shows translated Yes/No text, gives the editor 0 or 1, and reports a
 * check state for the box; an edit arrives only as a check state and is written through setValue.
 */
#pragma once

#include <QCoreApplication>

#include "uikit/checkboxitemdelegate.h"
#include "uikit/tableparameter.h"

// A yes/no column shown as a check box; a click or Space on an editable cell
// toggles it (see CheckBoxItemDelegate).
template<class R>
class TableParameterBool : public TableParameter<R>
{
public:
    virtual bool value(R record) const = 0;
    virtual bool setValue(R record, bool value) = 0;

    QAbstractItemDelegate *createDelegate(QObject *parent) const override
    {
        return new CheckBoxItemDelegate(parent);
    }

    QVariant displayData(R record, int role) const override
    {
        switch (role) {
        case Qt::DisplayRole:
            return value(record) ? QCoreApplication::translate("BoolBoxEditorDelegate", "Yes")
                                 : QCoreApplication::translate("BoolBoxEditorDelegate", "No");
        case Qt::EditRole:
            return uint(value(record) ? 1 : 0);
        case Qt::CheckStateRole:
            return value(record) ? int(Qt::Checked) : int(Qt::Unchecked);
        case Qt::BackgroundRole:
            return this->validityBackground(record);
        default:
            return QVariant();
        }
    }

    bool setEditData(R record, const QVariant &value, int role) override
    {
        // The base setData sends check states to setCheckState only for checkable records; with
        // the default isCheckable of false they arrive here instead.
        if (role != Qt::CheckStateRole)
            return false;
        // Any state other than Qt::Checked, Qt::PartiallyChecked included, writes false.
        return setValue(record, value.toInt() == Qt::Checked);
    }
};
