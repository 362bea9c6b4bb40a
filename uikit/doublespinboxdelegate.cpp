#include "uikit/doublespinboxdelegate.h"

#include <QDoubleSpinBox>

#include <cmath>

static const char openedValueProperty[] = "openedValue";

DoubleSpinBoxDelegate::DoubleSpinBoxDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

double DoubleSpinBoxDelegate::defaultStep(int decimals)
{
    if (decimals <= 0)
        return 1.0;
    if (decimals == 2)
        return 0.01;
    return std::pow(0.1, decimals);
}

QWidget *DoubleSpinBoxDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                             const QModelIndex &index) const
{
    Q_UNUSED(option)
    auto *editor = new QDoubleSpinBox(parent);
    editor->setFrame(false);
    const QVariant decimalsData = index.data(DecimalsRole);
    const int decimals = decimalsData.isValid() ? decimalsData.toInt() : 2;
    const QVariant step = index.data(StepRole);
    const QVariant maximum = index.data(MaximumRole);
    const QVariant minimum = index.data(MinimumRole);
    editor->setDecimals(decimals);
    editor->setSingleStep(step.isValid() ? step.toDouble() : defaultStep(decimals));
    editor->setMaximum(maximum.isValid() ? maximum.toDouble() : 9999.0);
    editor->setMinimum(minimum.isValid() ? minimum.toDouble() : -9999.0);
    editor->setPrefix(index.data(PrefixRole).toString());
    editor->setSuffix(index.data(SuffixRole).toString());
    return editor;
}

void DoubleSpinBoxDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *spin = static_cast<QDoubleSpinBox *>(editor);
    spin->setValue(index.data(Qt::EditRole).toDouble());
    spin->setProperty(openedValueProperty, spin->value());
}

void DoubleSpinBoxDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                         const QModelIndex &index) const
{
    auto *spin = static_cast<QDoubleSpinBox *>(editor);
    spin->interpretText();
    if (spin->value() == spin->property(openedValueProperty).toDouble())
        return;
    model->setData(index, spin->value(), Qt::EditRole);
}

void DoubleSpinBoxDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                                 const QModelIndex &index) const
{
    Q_UNUSED(index)
    editor->setGeometry(option.rect);
}
