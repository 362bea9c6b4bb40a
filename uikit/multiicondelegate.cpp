/*
 * Paints a cell as a row of icons read from a list in the decoration role, and sizes the cell to
 * fit them. paint and sizeHint both count through iconsOf, so the width asked for matches what is
 * drawn.
 */
#include "uikit/multiicondelegate.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>

MultiIconDelegate::MultiIconDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

static QList<QIcon> iconsOf(const QModelIndex &index)
{
    QList<QIcon> icons;
    // A decoration that is not a list gives no icons. An entry that is not an icon becomes a null
    // icon that draws nothing but still takes its slot.
    const QVariantList list = index.data(Qt::DecorationRole).toList();
    for (const QVariant &entry : list)
        icons.append(entry.value<QIcon>());
    return icons;
}

void MultiIconDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    // The style draws only the background and selection; the icons are drawn by hand below,
    // starting 2 pixels from the left edge and centred vertically.
    cell.icon = QIcon();
    cell.features &= ~QStyleOptionViewItem::HasDecoration;
    const QStyle *style = option.widget ? option.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, option.widget);

    const QSize size = option.decorationSize;
    QRect place(option.rect.left() + 2, option.rect.top() + (option.rect.height() - size.height()) / 2,
                size.width(), size.height());
    const QIcon::Mode mode = option.state & QStyle::State_Enabled ? QIcon::Normal : QIcon::Disabled;
    for (const QIcon &icon : iconsOf(index)) {
        icon.paint(painter, place, Qt::AlignCenter, mode);
        place.translate(size.width() + 2, 0);
    }
}

QSize MultiIconDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const qsizetype count = iconsOf(index).size();
    // Each icon takes its width plus a 2-pixel gap, with 2 more in front: three 16 x 16 icons give
    // 3 * 18 + 2 = 56 wide and 20 high.
    return QSize(int(count) * (option.decorationSize.width() + 2) + 2, option.decorationSize.height() + 4);
}
