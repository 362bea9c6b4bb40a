#include "uikit/spinboxdelegate.h"

#include <QSpinBox>

static const char openedValueProperty[] = "openedValue";

SpinBoxDelegate::SpinBoxDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

QWidget *SpinBoxDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                       const QModelIndex &index) const
{
    Q_UNUSED(option)
    auto *editor = new QSpinBox(parent);
    editor->setFrame(false);
    const QVariant step = index.data(StepRole);
    const QVariant maximum = index.data(MaximumRole);
    const QVariant minimum = index.data(MinimumRole);
    editor->setSingleStep(step.isValid() ? step.toInt() : 1);
    editor->setMaximum(maximum.isValid() ? maximum.toInt() : 9999);
    editor->setMinimum(minimum.isValid() ? minimum.toInt() : -9999);
    editor->setSpecialValueText(index.data(SpecialValueTextRole).toString());
    editor->setPrefix(index.data(PrefixRole).toString());
    editor->setSuffix(index.data(SuffixRole).toString());
    return editor;
}

void SpinBoxDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *spin = static_cast<QSpinBox *>(editor);
    spin->setValue(index.data(Qt::EditRole).toInt());
    // The clamped value is what the person saw; only a change from it is an edit.
    spin->setProperty(openedValueProperty, spin->value());
}

void SpinBoxDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                   const QModelIndex &index) const
{
    auto *spin = static_cast<QSpinBox *>(editor);
    spin->interpretText();
    if (spin->value() == spin->property(openedValueProperty).toInt())
        return;
    model->setData(index, spin->value(), Qt::EditRole);
}

void SpinBoxDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                           const QModelIndex &index) const
{
    Q_UNUSED(index)
    editor->setGeometry(option.rect);
}
