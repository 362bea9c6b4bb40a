#pragma once

#include <QStyledItemDelegate>

// A combo box over the string list of the index's user role; writes back the
// chosen text, and only when it differs from the text it opened with.
class ComboBoxEditorDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit ComboBoxEditorDelegate(QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;
};
