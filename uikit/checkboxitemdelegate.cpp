/*
 * Draws a check box centred in its cell and toggles it on a click or a key, with no editor widget.
 * paint lays down the usual cell background with the text and the style's own indicator stripped,
 * then draws one indicator at indicatorRect. editorEvent flips the check-state role directly
 * through the model.
 */
#include "uikit/checkboxitemdelegate.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

CheckBoxItemDelegate::CheckBoxItemDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

// The style's indicator size, centred in the cell with the layout direction honoured, so the box
// sits mid-cell whatever the column width.
static QRect indicatorRect(const QStyleOptionViewItem &option)
{
    const QStyle *style = option.widget ? option.widget->style() : QApplication::style();
    const QRect box = style->subElementRect(QStyle::SE_CheckBoxIndicator, &option, option.widget);
    return QStyle::alignedRect(option.direction, Qt::AlignCenter, box.size(), option.rect);
}

void CheckBoxItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    cell.text.clear();
    // Without this the style would draw its own indicator at the left as well as the centred one.
    cell.features &= ~QStyleOptionViewItem::HasCheckIndicator;
    const QStyle *style = option.widget ? option.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, option.widget);

    const QVariant state = index.data(Qt::CheckStateRole);
    // A cell with no check-state data gets only its background.
    if (!state.isValid())
        return;
    QStyleOptionViewItem box = option;
    box.rect = indicatorRect(option);
    box.state &= ~(QStyle::State_On | QStyle::State_Off);
    // Only Qt::Checked draws as on; a partially checked state is shown as off.
    box.state |= state.toInt() == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
    // Read-only cells still show their state, but greyed out.
    if (!(index.flags() & Qt::ItemIsEditable))
        box.state &= ~QStyle::State_Enabled;
    style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, painter, option.widget);
}

QWidget *CheckBoxItemDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                            const QModelIndex &index) const
{
    // With no editor, the view's edit triggers open nothing, so toggling happens only in
    // editorEvent.
    Q_UNUSED(parent) Q_UNUSED(option) Q_UNUSED(index)
    return nullptr;
}

bool CheckBoxItemDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
                                       const QStyleOptionViewItem &option, const QModelIndex &index)
{
    const Qt::ItemFlags flags = model->flags(index);
    if (!(flags & Qt::ItemIsEditable) || !(flags & Qt::ItemIsEnabled))
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonRelease: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // A release anywhere in the cell counts, not just on the box; a right click or a release
        // outside falls through unhandled.
        if (mouse->button() != Qt::LeftButton || !option.rect.contains(mouse->position().toPoint()))
            return false;
        break;
    }
    case QEvent::MouseButtonDblClick:
        // The release before it toggled already; swallow it so the view opens nothing.
        return true;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key != Qt::Key_Space && key != Qt::Key_Select)
            return false;
        break;
    }
    default:
        return false;
    }
    // Any state other than Checked, partial included, becomes Checked. The setData result is
    // returned, so a model that refuses leaves the event unhandled.
    const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    return model->setData(index, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}
