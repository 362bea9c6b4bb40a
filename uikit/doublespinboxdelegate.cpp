/*
 * Sets up each number edit from the index's roles, falling back to two decimals, a step of one
 * last decimal and a range of -9999 to 9999, and gives the model the edited double unchanged.
 */
#include "uikit/doublespinboxdelegate.h"

#include <cmath>

#include "uikit/hlnumberedit.h"

DoubleSpinBoxDelegate::DoubleSpinBoxDelegate(QObject *parent)
    : NumberEditDelegate(parent)
{
}

// Decimals of zero or below give 1; two gives the literal 0.01; any other count gives 0.1 raised
// to it, e.g. 3 gives about 0.001.
double DoubleSpinBoxDelegate::defaultStep(int decimals)
{
    if (decimals <= 0)
        return 1.0;
    if (decimals == 2)
        return 0.01;
    return std::pow(0.1, decimals);
}

void DoubleSpinBoxDelegate::configure(HLNumberEdit *editor, const QModelIndex &index) const
{
    const QVariant decimalsData = index.data(DecimalsRole);
    const int decimals = decimalsData.isValid() ? decimalsData.toInt() : 2;
    const QVariant step = index.data(StepRole);
    const QVariant maximum = index.data(MaximumRole);
    const QVariant minimum = index.data(MinimumRole);
    editor->setDecimals(decimals);
    editor->setSingleStep(step.isValid() ? step.toDouble() : defaultStep(decimals));
    editor->setRange(minimum.isValid() ? minimum.toDouble() : -9999.0,
                     maximum.isValid() ? maximum.toDouble() : 9999.0);
    // An index with no prefix or suffix data yields an empty string, so nothing is drawn beside
    // the number.
    editor->setPrefix(index.data(PrefixRole).toString());
    editor->setSuffix(index.data(SuffixRole).toString());
}

QVariant DoubleSpinBoxDelegate::modelValue(double value) const
{
    return value;
}
