/*
 * Task that opens one module through its one-off device base and, in its job, copies the device's
 * serial number and type name into an optional shared result that the asker reads after the
 * finish. A file-local description class supplies the translated operation name, and the error
 * text is translated under the base class's context.
 */
#include "devops/hldevcheckconnectiontask.h"

#include <QCoreApplication>

#include "devops/hloptypedescription.h"
#include "modlink/device.h"
#include "xwmeas/devicetypeinfo.h"

namespace {

class HLDevCheckConnectionOpDescr : public HLOpTypeDescription
{
public:
    QString name() const override
    {
        return QCoreApplication::translate("HLDevCheckConnectionOpDescr", "Check device connection");
    }
};

} // namespace

HLDevCheckConnectionTask::HLDevCheckConnectionTask(const XwMeas::DeviceRef &ref, HLErrorTracker *errors,
                                                   const QSharedPointer<Result> &result, HLDevicesMonitor *monitor)
    : HLDevOneOffTask(ref, errors, monitor)
    , m_result(result)
{
}

const HLOpTypeDescription *HLDevCheckConnectionTask::opTypeDescr()
{
    // One static instance per process, so callers may keep the returned pointer for as long as
    // they like.
    static const HLDevCheckConnectionOpDescr descr;
    return &descr;
}

void HLDevCheckConnectionTask::job(XwMeas::Device &device, XwError &err)
{
    Q_UNUSED(err)
    if (!m_result)
        return;
    // Written before the finish, read by the asker only after it.
    m_result->serial = device.serial();
    const XwMeas::DeviceTypeInfo *type = device.type();
    // A device without type information leaves typeName empty instead of failing the check.
    m_result->typeName = type ? type->modificationName() : QString();
}

QString HLDevCheckConnectionTask::jobErrorText() const
{
    return QCoreApplication::translate("HLDevOneOffTask", "Cannot open specified device");
}
