/*
 * Runs one device open in a pool thread: the started handler, then Device::open() into m_error,
 * then the finished handler.
 */
#include "devops/bgdeviceopentask.h"

#include "devops/hltsanhandover.h"

BgDeviceOpenTask::BgDeviceOpenTask(const QSharedPointer<XwMeas::Device> &device, FinishedHandler onFinished,
                                   StartedHandler onStarted)
    : m_device(device)
    , m_onFinished(std::move(onFinished))
    , m_onStarted(std::move(onStarted))
{
    // The pool must not delete the task, because the owner reads error() after it finishes.
    setAutoDelete(false);
}

BgDeviceOpenTask::~BgDeviceOpenTask() = default;

void BgDeviceOpenTask::run()
{
    hlTsanTakeOver(this);
    if (m_onStarted)
        m_onStarted(this);
    m_device->open(m_error);
    if (m_onFinished)
        m_onFinished(this);
}
