/*
 * Holds the tick state of a tree item and signals only when the state actually changes.
 */
#include "uikit/treeparamsselecteditem.h"

TreeParamsSelectedItem::TreeParamsSelectedItem(QObject *parent)
    : QObject(parent)
{
}

void TreeParamsSelectedItem::setCheckState(Qt::CheckState state)
{
    // Setting the current state again emits nothing, so a listener that writes the state back
    // cannot start a loop.
    if (state == m_checkState)
        return;
    m_checkState = state;
    Q_EMIT checkStateChanged(state);
}
