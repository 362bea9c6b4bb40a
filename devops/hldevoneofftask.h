#pragma once

#include <QSharedPointer>

#include <memory>

#include "devops/hlbgsingleshottask.h"

class HLDevicesMonitor;
class HLErrorTracker;

namespace XwMeas {
class Device;
class DeviceRef;
}

// A job on one module named by a reference rather than by a polled entry:
// has the device monitor open it, does the job, and leaves the module as it
// found it (a module that a poll task holds stays open; one opened for the
// job is closed). Failures go to the error tracker and into the task's own
// finish state.
class HLDevOneOffTask : public HLBgSingleShotTask
{
    Q_OBJECT
public:
    // Copies `ref`; `errors` may be null and must outlive the task's run.
    HLDevOneOffTask(const XwMeas::DeviceRef &ref, HLErrorTracker *errors, HLDevicesMonitor *monitor = nullptr);
    ~HLDevOneOffTask() override;

protected:
    void run(XwError &err) final;
    virtual void job(XwMeas::Device &device, XwError &err) = 0;
    // The text the tracker shows before a failed job's error.
    virtual QString jobErrorText() const = 0;
    virtual bool closeAfter() const { return true; }
    HLErrorTracker *errors() const { return m_errors; }

private:
    std::unique_ptr<XwMeas::DeviceRef> m_ref;
    HLErrorTracker *m_errors;
    HLDevicesMonitor *m_monitor;
};
