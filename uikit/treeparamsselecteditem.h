#pragma once

#include <QObject>

#include "uikit/treeparamsbaseitem.h"

// A tree item a person can tick; announces every real change of its state.
class TreeParamsSelectedItem : public QObject, public TreeParamsBaseItem
{
    Q_OBJECT
public:
    explicit TreeParamsSelectedItem(QObject *parent = nullptr);

    Qt::CheckState checkState() const { return m_checkState; }
    void setCheckState(Qt::CheckState state);

Q_SIGNALS:
    void checkStateChanged(Qt::CheckState state);

private:
    Qt::CheckState m_checkState = Qt::Unchecked;
};
