#pragma once

#include "xwmeas/zvconfigref.h"

namespace XwMeas {

// The registry of every configuration reference of one module
// configuration, so that the framework can keep them pointing right.
class ZvConfigRefCtl : public ZvConfigItem
{
    Q_OBJECT

public:
    using ZvConfigItem::ZvConfigItem;

    const QList<ZvConfigRef *> &refs() const { return m_refs; }

    // The registry of the module configuration that `item` belongs to, or null.
    static ZvConfigRefCtl *forItem(const QObject *item);

    void registerRef(XwMeas::ZvConfigRef *ref);
    // Removes the first occurrence; an unknown reference is ignored.
    void unregisterRef(XwMeas::ZvConfigRef *ref);

Q_SIGNALS:
    void refAppend(XwMeas::ZvConfigRef *ref);
    void refRemoved(XwMeas::ZvConfigRef *ref);

private:
    QList<ZvConfigRef *> m_refs;
};

} // namespace XwMeas
