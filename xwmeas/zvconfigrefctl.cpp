#include "xwmeas/zvconfigrefctl.h"

namespace XwMeas {

void ZvConfigRefCtl::registerRef(ZvConfigRef *ref)
{
    m_refs.append(ref);
    Q_EMIT refAppend(ref);
}

void ZvConfigRefCtl::unregisterRef(ZvConfigRef *ref)
{
    if (m_refs.removeOne(ref))
        Q_EMIT refRemoved(ref);
}

} // namespace XwMeas
