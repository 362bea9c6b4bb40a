#pragma once

#include <QRunnable>
#include <QSharedPointer>

#include <functional>

#include "modlink/device.h"
#include "xwmeas/xwerror.h"

// Opens one device in a pool thread and leaves the outcome in error(). The
// pool does not delete it: its owner reads the outcome once told, through
// the handler that run() calls last (in the pool thread), that it is done.
class BgDeviceOpenTask : public QRunnable
{
public:
    using FinishedHandler = std::function<void(BgDeviceOpenTask *task)>;
    using StartedHandler = std::function<void(BgDeviceOpenTask *task)>;

    // `onStarted` is called first in run(), when a pool thread takes the open.
    explicit BgDeviceOpenTask(const QSharedPointer<XwMeas::Device> &device, FinishedHandler onFinished = {},
                              StartedHandler onStarted = {});
    ~BgDeviceOpenTask() override;

    void run() override;

    QSharedPointer<XwMeas::Device> device() const { return m_device; }
    // Valid once the finished handler has been called.
    XwError error() const { return m_error; }

private:
    const QSharedPointer<XwMeas::Device> m_device;
    const FinishedHandler m_onFinished;
    const StartedHandler m_onStarted;
    XwError m_error;
};
