#pragma once

#include <QColor>
#include <QStyledItemDelegate>

// A cell painted as a round light: lit while the index's edit role is true,
// in the colour of its decoration role when that holds one.
class LedDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit LedDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
};
