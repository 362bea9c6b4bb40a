#pragma once

#include <QStyledItemDelegate>

// A double spin box without frame; decimals, step, limits and texts come from
// the edited index. Writes back only a value that differs from the opened one
// (the spin box rounds and clamps, which alone must not change the record).
class DoubleSpinBoxDelegate : public QStyledItemDelegate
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

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;
};
