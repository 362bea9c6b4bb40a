#include "devops/zvdevicereqstate.h"

bool ZvDeviceReqState::isDone() const
{
    QMutexLocker locker(&m_lock);
    return m_done;
}

XwError ZvDeviceReqState::error() const
{
    QMutexLocker locker(&m_lock);
    return m_error;
}

void ZvDeviceReqState::finish(const XwError &err)
{
    {
        // The poll task and the asker's deadline may both try to finish.
        QMutexLocker locker(&m_lock);
        if (m_done)
            return;
        m_done = true;
        m_error = err;
    }
    Q_EMIT finished(err);
}
