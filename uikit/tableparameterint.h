/*
 * An integer column: the record supplies value, limits, step, special-value text and affixes,
 * displayData passes them to the spin box delegate through its roles, and setEditData writes the
 * edited number back through setValue.
 */
#pragma once

#include <QLocale>

#include "uikit/spinboxdelegate.h"
#include "uikit/tableparameter.h"

// An integer column edited in a number edit whose limits come from the
// record. A column with a prefix or suffix (a unit) shows it in the cell too,
// as the real-number columns do; without one the cell holds the bare number.
template<class R>
class TableParameterInt : public TableParameter<R>
{
public:
    virtual int value(R record) const = 0;
    virtual bool setValue(R record, int value) = 0;
    virtual int step(R record) const { Q_UNUSED(record) return 1; }
    virtual int maximum(R record) const { Q_UNUSED(record) return 9999; }
    virtual int minimum(R record) const { Q_UNUSED(record) return -9999; }
    virtual QString specialValueText(R record) const { Q_UNUSED(record) return QString(); }
    virtual QString prefix(R record) const { Q_UNUSED(record) return QString(); }
    virtual QString suffix(R record) const { Q_UNUSED(record) return QString(); }

    QAbstractItemDelegate *createDelegate(QObject *parent) const override
    {
        return new SpinBoxDelegate(parent);
    }

    QVariant displayData(R record, int role) const override
    {
        switch (role) {
        case Qt::DisplayRole: {
            const QString before = prefix(record);
            const QString after = suffix(record);
            // Without affixes the display role returns the int itself rather than text, leaving
            // its formatting to the view.
            if (before.isEmpty() && after.isEmpty())
                return value(record);
            QLocale locale;
            // With an affix the number is formatted by the locale without group separators, so
            // 1500 with the suffix " ms" shows as "1500 ms".
            locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
            return before + locale.toString(value(record)) + after;
        }
        case Qt::EditRole:
            return value(record);
        case Qt::BackgroundRole:
            return this->validityBackground(record);
        case SpinBoxDelegate::StepRole:
            return step(record);
        case SpinBoxDelegate::MaximumRole:
            return maximum(record);
        case SpinBoxDelegate::MinimumRole:
            return minimum(record);
        case SpinBoxDelegate::SpecialValueTextRole:
            return specialValueText(record);
        case SpinBoxDelegate::PrefixRole:
            return prefix(record);
        case SpinBoxDelegate::SuffixRole:
            return suffix(record);
        default:
            return QVariant();
        }
    }

    bool setEditData(R record, const QVariant &value, int role) override
    {
        // Other roles are refused, so the base setData returns false for them.
        if (role != Qt::EditRole)
            return false;
        // A value that toInt cannot convert becomes 0 and is still passed to setValue.
        return setValue(record, value.toInt());
    }
};
