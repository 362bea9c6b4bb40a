#pragma once

#include <QStyledItemDelegate>

// An integer spin box without frame; its limits and texts come from the
// edited index. Writes back only a value that differs from the opened one.
class SpinBoxDelegate : public QStyledItemDelegate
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

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;
};
