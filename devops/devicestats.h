#pragma once

#include <QSharedPointer>

#include "modlink/device.h"
#include "xwmeas/xwclock.h"
#include "xwmeas/xwerror.h"

// The device monitor's error bookkeeping for one known device: how often
// and when it last failed, and why. A failed device is offered to trackers
// again only after the retry delay has run on errorTimer.
class DeviceStats
{
public:
    DeviceStats(const QSharedPointer<XwMeas::Device> &device, const XwMeas::Clock *clock);

    // One more failure: counts it, restarts the timer, keeps the error.
    void recordError(const XwError &err);

    QSharedPointer<XwMeas::Device> device;
    XwMeas::ClockTimer errorTimer;
    int errorCount = 0;
    bool hasError = false;
    XwError lastError;
};
