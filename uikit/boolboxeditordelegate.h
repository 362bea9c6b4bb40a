#pragma once

#include <QStyledItemDelegate>

// A yes/no editor: a combo box of "No" and "Yes" over the edit role (0 or 1).
// Writes back only a changed answer.
class BoolBoxEditorDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit BoolBoxEditorDelegate(QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;
};
