/*
 * A real-number column: the record supplies value, limits, step, decimals and affixes, displayData
 * hands them to the spin box delegate through the delegate's own roles, and setEditData writes the
 * edited number back through setValue. The cell text and the editor can differ in precision, since
 * the display uses displayDecimals while the editor gets decimals.
 */
#pragma once

#include <QLocale>

#include "uikit/doublespinboxdelegate.h"
#include "uikit/tableparameter.h"

// A real-number column edited in a double spin box; shown in the locale's
// fixed-point form with the record's number of decimals.
template<class R>
class TableParameterDouble : public TableParameter<R>
{
public:
    virtual double value(R record) const = 0;
    virtual bool setValue(R record, double value) = 0;
    virtual int decimals(R record) const { Q_UNUSED(record) return 2; }
    // The default step follows the decimals through DoubleSpinBoxDelegate::defaultStep, so a
    // subclass that changes decimals also changes the step unless it overrides this.
    virtual double step(R record) const { return DoubleSpinBoxDelegate::defaultStep(decimals(record)); }
    virtual double maximum(R record) const { Q_UNUSED(record) return 9999.0; }
    virtual double minimum(R record) const { Q_UNUSED(record) return -9999.0; }
    virtual int displayDecimals(R record) const { return decimals(record); }
    virtual QString prefix(R record) const { Q_UNUSED(record) return QString(); }
    virtual QString suffix(R record) const { Q_UNUSED(record) return QString(); }
    virtual bool hasValue(R record) const { Q_UNUSED(record) return true; }
    virtual QString noValueText(R record) const { Q_UNUSED(record) return QString(); }

    QAbstractItemDelegate *createDelegate(QObject *parent) const override
    {
        return new DoubleSpinBoxDelegate(parent);
    }

    QVariant displayData(R record, int role) const override
    {
        switch (role) {
        case Qt::DisplayRole: {
            // A record without a value shows noValueText, empty by default, with no prefix or
            // suffix.
            if (!hasValue(record))
                return noValueText(record);
            QLocale locale;
            // Group separators are left out, so 12345.678 with 2 display decimals in an English
            // locale shows as 12345.68, not 12,345.68.
            locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
            return prefix(record) + locale.toString(value(record), 'f', displayDecimals(record))
                + suffix(record);
        }
        case Qt::EditRole:
            return value(record);
        case Qt::BackgroundRole:
            return this->validityBackground(record);
        case DoubleSpinBoxDelegate::DecimalsRole:
            return decimals(record);
        case DoubleSpinBoxDelegate::StepRole:
            return step(record);
        case DoubleSpinBoxDelegate::MaximumRole:
            return maximum(record);
        case DoubleSpinBoxDelegate::MinimumRole:
            return minimum(record);
        case DoubleSpinBoxDelegate::PrefixRole:
            return prefix(record);
        case DoubleSpinBoxDelegate::SuffixRole:
            return suffix(record);
        default:
            return QVariant();
        }
    }

    bool setEditData(R record, const QVariant &value, int role) override
    {
        if (role != Qt::EditRole)
            return false;
        return setValue(record, value.toDouble());
    }
};
