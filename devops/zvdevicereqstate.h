#pragma once

#include <QMutex>
#include <QObject>
#include <QSharedPointer>

#include "xwmeas/xwerror.h"

// A command that another task asks a poll task to run in the poll task's
// own thread (where the module's connection is used). The result is
// delivered at most once, through finished() queued into the asker's thread.
class ZvDeviceReqState : public QObject
{
    Q_OBJECT
public:
    ZvDeviceReqState() = default;

    bool isDone() const;
    XwError error() const;
    // The first call stores `err` and emits finished(); later calls do nothing.
    void finish(const XwError &err);

Q_SIGNALS:
    void finished(const XwError &err);

private:
    mutable QMutex m_lock;
    bool m_done = false;
    XwError m_error;
};

Q_DECLARE_METATYPE(QSharedPointer<ZvDeviceReqState>)
