#pragma once

#include <QStyledItemDelegate>

// A cell painted as a row of icons: the index's decoration role holds a list
// of icons (QVariantList of QIcon), drawn left to right at the view's icon size.
class MultiIconDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit MultiIconDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
