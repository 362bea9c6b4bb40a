#pragma once

#include "uikit/numbereditdelegate.h"

// A real-number cell edited in a frameless number edit (see
// NumberEditDelegate); decimals, step, limits and texts come from the edited
// index. Writes back only a value in range, with no more decimals than the
// cell keeps, that differs from the opened one (the editor shows the value
// rounded, which alone must not change the record).
class DoubleSpinBoxDelegate : public NumberEditDelegate
{
    Q_OBJECT
public:
    enum Role {
        DecimalsRole = Qt::UserRole + 1,
        StepRole,
        MaximumRole,
        MinimumRole,
        PrefixRole,
        SuffixRole,
    };

    explicit DoubleSpinBoxDelegate(QObject *parent = nullptr);

    // One unit of the last shown decimal; 1 for whole numbers.
    static double defaultStep(int decimals);

protected:
    void configure(HLNumberEdit *editor, const QModelIndex &index) const override;
    QVariant modelValue(double value) const override;
};
