#pragma once

#include <QObject>

#include "hlconfig/hlstoreditem.h"

// A stored item that is a QObject: a change notification or a load raises
// modified(), so changes bubble up to whoever owns the object.
class HLStoredObject : public QObject, public HLStoredItem
{
    Q_OBJECT
public:
    explicit HLStoredObject(QObject *parent = nullptr);

public Q_SLOTS:
    void setObjectModified() { notifyModified(); }

Q_SIGNALS:
    void modified();

protected:
    void modifiedHook() override { Q_EMIT modified(); }
    void loadFinished() override { Q_EMIT modified(); }
};
