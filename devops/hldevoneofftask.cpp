/*
 * Runs one job on a single referenced module. It clears earlier errors, asks the device monitor to
 * open the module through an open context and reads the resulting state back from that context. It
 * then calls the subclass's job on the opened device and, if closeAfter() allows, asks the monitor
 * to close the devices nobody else uses. Open and job failures both go into err and, when a
 * tracker is given, to the tracker.
 */
#include "devops/hldevoneofftask.h"

#include <QCoreApplication>

#include "devops/hldevicesmonitor.h"
#include "devops/hldevicesopencontext.h"
#include "devops/hldevicestate.h"
#include "devops/hlerrortracker.h"
#include "hlconfig/hlerrors.h"
#include "modlink/device.h"
#include "modlink/deviceref.h"

HLDevOneOffTask::HLDevOneOffTask(const XwMeas::DeviceRef &ref, HLErrorTracker *errors, HLDevicesMonitor *monitor)
    : m_ref(ref.clone())
    , m_errors(errors)
    , m_monitor(monitor ? monitor : HLDevicesMonitor::instance())
{
}

HLDevOneOffTask::~HLDevOneOffTask() = default;

void HLDevOneOffTask::run(XwError &err)
{
    if (m_errors)
        m_errors->clearErrors();
    auto context = QSharedPointer<HLDevicesOpenContext>::create(QList<const XwMeas::DeviceRef *>{m_ref.get()});
    Q_EMIT m_monitor->openDevsRequested(context, true);
    const QList<QSharedPointer<HLDeviceState>> states = context->waitStates();
    // value(0) gives a null state when the context returned no states, and the code below treats
    // that like a missing device.
    const QSharedPointer<HLDeviceState> state = states.value(0);
    const QSharedPointer<XwMeas::Device> device = state ? state->device() : nullptr;
    if (!state || state->error().isError() || !device) {
        // The state's own error is preferred; when there is none (no state, or a state without a
        // device), DeviceNotFoundAny is reported.
        err.add(state && state->error().isError() ? state->error() : HLErrors::error(HLErrors::DeviceNotFoundAny));
        if (m_errors)
            m_errors->addError(QCoreApplication::translate("HLDevOneOffTask", "Cannot open specified device"), err);
        return;
    }
    XwError jobErr;
    job(*device, jobErr);
    if (jobErr.isError() && m_errors)
        m_errors->addError(jobErrorText(), jobErr);
    // A successful job adds its empty error too, so err keeps only what was already in it.
    err.add(jobErr);
    // Only what nobody else uses is closed: a polled module stays connected.
    if (closeAfter())
        Q_EMIT m_monitor->closeDevicesIfUnusedRequested({device});
}
