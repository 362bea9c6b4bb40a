#pragma once

#include <QPersistentModelIndex>
#include <QStyledItemDelegate>

// A cell painted as a push button with the index's display text. A left
// press and release inside the same cell emits clicked(index); the cell asks
// to be repainted (updateRequest) while its pressed look changes.
class PushButtonDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit PushButtonDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;

Q_SIGNALS:
    void updateRequest(const QModelIndex &index);
    void clicked(const QModelIndex &index);

protected:
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

private:
    QPersistentModelIndex m_pressed;
};
