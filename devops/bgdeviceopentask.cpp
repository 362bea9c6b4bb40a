#include "devops/bgdeviceopentask.h"

BgDeviceOpenTask::BgDeviceOpenTask(const QSharedPointer<XwMeas::Device> &device, FinishedHandler onFinished)
    : m_device(device)
    , m_onFinished(std::move(onFinished))
{
    setAutoDelete(false);
}

BgDeviceOpenTask::~BgDeviceOpenTask() = default;

void BgDeviceOpenTask::run()
{
    m_device->open(m_error);
    if (m_onFinished)
        m_onFinished(this);
}
