/*
 * The integer form of NumberEditDelegate. configure reads step, limits and texts from the custom
 * roles of the index, with step 1 and range -9999 to 9999 when a role is empty, and modelValue
 * rounds the value to an int.
 */
#include "uikit/spinboxdelegate.h"

#include <cmath>

#include "uikit/hlnumberedit.h"

SpinBoxDelegate::SpinBoxDelegate(QObject *parent)
    : NumberEditDelegate(parent)
{
}

void SpinBoxDelegate::configure(HLNumberEdit *editor, const QModelIndex &index) const
{
    const QVariant step = index.data(StepRole);
    const QVariant maximum = index.data(MaximumRole);
    const QVariant minimum = index.data(MinimumRole);
    editor->setDecimals(0);
    editor->setSingleStep(step.isValid() ? step.toInt() : 1);
    editor->setRange(minimum.isValid() ? minimum.toInt() : -9999, maximum.isValid() ? maximum.toInt() : 9999);
    editor->setSpecialValueText(index.data(SpecialValueTextRole).toString());
    editor->setPrefix(index.data(PrefixRole).toString());
    editor->setSuffix(index.data(SuffixRole).toString());
}

QVariant SpinBoxDelegate::modelValue(double value) const
{
    // Halves round away from zero, so 2.5 is stored as 3 and -2.5 as -3.
    return int(std::lround(value));
}
