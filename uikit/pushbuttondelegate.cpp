/*
 * Draws each cell as a push button and turns a left press and release on one cell into clicked.
 * editorEvent keeps the pressed cell in m_pressed, and paint reads it to draw that cell sunken.
 * updateRequest asks for a repaint after each change, and every left release clears the pressed
 * cell.
 */
#include "uikit/pushbuttondelegate.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>

PushButtonDelegate::PushButtonDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

void PushButtonDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const
{
    QStyleOptionButton button;
    button.rect = option.rect.adjusted(1, 1, -1, -1);
    button.text = index.data(Qt::DisplayRole).toString();
    // Only the enabled flag is taken from the cell's state, so selection or focus does not change
    // the button's look.
    button.state = option.state & QStyle::State_Enabled;
    button.state |= m_pressed == index ? QStyle::State_Sunken : QStyle::State_Raised;
    const QStyle *style = option.widget ? option.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_PushButton, &button, painter, option.widget);
}

QWidget *PushButtonDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                          const QModelIndex &index) const
{
    Q_UNUSED(parent) Q_UNUSED(option) Q_UNUSED(index)
    return nullptr;
}

bool PushButtonDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
                                     const QStyleOptionViewItem &option, const QModelIndex &index)
{
    Q_UNUSED(model)
    if (!(index.flags() & Qt::ItemIsEnabled))
        return false;
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease)
        return false;
    auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;
    const bool inside = option.rect.contains(mouse->position().toPoint());
    if (event->type() == QEvent::MouseButtonPress) {
        if (!inside)
            return false;
        // A persistent index keeps pointing at the same cell if rows move while the button is
        // held.
        m_pressed = index;
        Q_EMIT updateRequest(index);
        return true;
    }
    const bool wasPressed = m_pressed == index;
    m_pressed = QPersistentModelIndex();
    Q_EMIT updateRequest(index);
    if (wasPressed && inside)
        Q_EMIT clicked(index);
    // A release is consumed only when it ends a press on this cell. A release outside the cell
    // clears the sunken look without emitting clicked.
    return wasPressed;
}
