#pragma once

#include "uikit/numbereditdelegate.h"

// An integer cell edited in a frameless number edit (see NumberEditDelegate);
// its limits and texts come from the edited index. Writes back only a value
// in range that differs from the opened one.
class SpinBoxDelegate : public NumberEditDelegate
{
    Q_OBJECT
public:
    enum Role {
        StepRole = Qt::UserRole + 1,
        MaximumRole,
        MinimumRole,
        SpecialValueTextRole,
        PrefixRole,
        SuffixRole,
    };

    explicit SpinBoxDelegate(QObject *parent = nullptr);

protected:
    void configure(HLNumberEdit *editor, const QModelIndex &index) const override;
    QVariant modelValue(double value) const override;
};
