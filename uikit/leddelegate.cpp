/*
 * Paints a model cell as a round light and gives it no editor. The style first draws the cell's
 * background and selection with the text removed. A filled circle is then drawn on top, sized from
 * the cell and coloured from the decoration and edit roles.
 */
#include "uikit/leddelegate.h"

#include <QApplication>
#include <QPainter>

LedDelegate::LedDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

void LedDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                        const QModelIndex &index) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    cell.text.clear();
    const QStyle *style = option.widget ? option.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, option.widget);

    const QVariant colourData = index.data(Qt::DecorationRole);
    // Only a value stored as a QColor counts; anything else, such as a colour name in a string,
    // falls back to green.
    const QColor lit = colourData.canConvert<QColor>() && colourData.userType() == QMetaType::QColor
        ? colourData.value<QColor>()
        : QColor(0, 255, 0);
    const QColor colour = index.data(Qt::EditRole).toBool() ? lit : lit.darker(400);
    // The circle is six pixels smaller than the cell's shorter side and never below 4: a 20 x 30
    // cell gives a 14-pixel circle.
    const int diameter = qMax(4, qMin(option.rect.width(), option.rect.height()) - 6);
    const QRect circle = QStyle::alignedRect(option.direction, Qt::AlignCenter,
                                             QSize(diameter, diameter), option.rect);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(colour.darker(150), 1));
    painter->setBrush(colour);
    painter->drawEllipse(circle);
    painter->restore();
}

QWidget *LedDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const
{
    // No editor is made, so the light changes only through the model.
    Q_UNUSED(parent) Q_UNUSED(option) Q_UNUSED(index)
    return nullptr;
}
