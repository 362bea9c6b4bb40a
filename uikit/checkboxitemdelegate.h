#pragma once

#include <QStyledItemDelegate>

// A centred check box for yes/no columns. A left click or Space on an
// editable cell toggles it through the check-state role; there is no
// separate in-place editor.
class CheckBoxItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit CheckBoxItemDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;

protected:
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;
};
