/*
 * Finds a module's reference registry by walking up the parent chain, and keeps the list with
 * append and remove signals.
 */
#include "xwmeas/zvconfigrefctl.h"

#include "xwmeas/zvconfig.h"

namespace XwMeas {

ZvConfigRefCtl *ZvConfigRefCtl::forItem(const QObject *item)
{
    for (const QObject *o = item; o; o = o->parent()) {
        if (auto *config = qobject_cast<const ZvConfig *>(o))
            return config->refCtl();
    }
    return nullptr;
}

void ZvConfigRefCtl::registerRef(ZvConfigRef *ref)
{
    // There is no duplicate check: a reference registered twice is listed twice and needs two
    // unregisterRef() calls.
    m_refs.append(ref);
    Q_EMIT refAppend(ref);
}

void ZvConfigRefCtl::unregisterRef(ZvConfigRef *ref)
{
    if (m_refs.removeOne(ref))
        Q_EMIT refRemoved(ref);
}

} // namespace XwMeas
