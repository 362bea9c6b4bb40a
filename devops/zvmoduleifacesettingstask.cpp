/*
 * Implements the one-off task that reads or writes a module's network interface settings through a
 * shared record supplied by the caller. The direction chosen at construction selects both what
 * job() does and which error caption jobErrorText() gives. The read and write descriptions are two
 * process-wide statics in an anonymous namespace, handed out by readOpTypeDescr() and
 * writeOpTypeDescr(). On a read the record is touched only when the module call succeeded and
 * decoded an answer, so a caller can test `filled` together with the returned error.
 */
#include "devops/zvmoduleifacesettingstask.h"

#include <QCoreApplication>

#include "devops/hloptypedescription.h"
#include "modlink/zverrors.h"
#include "modlink/zvmodule.h"

namespace {

class ZvModuleIfaceSettingsReadOpDescr : public HLOpTypeDescription
{
public:
    QString name() const override
    {
        return QCoreApplication::translate("ZvModuleIfaceSettingsReadOpDescr", "Read module interface settings");
    }
};

class ZvModuleIfaceSettingsWriteOpDescr : public HLOpTypeDescription
{
public:
    QString name() const override
    {
        return QCoreApplication::translate("ZvModuleIfaceSettingsWriteOpDescr", "Write module interface settings");
    }
};

} // namespace

ZvModuleIfaceSettingsTask::ZvModuleIfaceSettingsTask(Direction direction, const XwMeas::DeviceRef &ref,
                                                     const QSharedPointer<Record> &record, bool closeAfter,
                                                     HLErrorTracker *errors, HLDevicesMonitor *monitor)
    : HLDevOneOffTask(ref, errors, monitor)
    , m_direction(direction)
    , m_record(record)
    , m_closeAfter(closeAfter)
{
}

const HLOpTypeDescription *ZvModuleIfaceSettingsTask::readOpTypeDescr()
{
    static const ZvModuleIfaceSettingsReadOpDescr descr;
    return &descr;
}

const HLOpTypeDescription *ZvModuleIfaceSettingsTask::writeOpTypeDescr()
{
    static const ZvModuleIfaceSettingsWriteOpDescr descr;
    return &descr;
}

void ZvModuleIfaceSettingsTask::job(XwMeas::Device &device, XwError &err)
{
    // The device must be a module. Any other device class is reported as not opened.
    auto *module = qobject_cast<XwMeas::ZvModule *>(&device);
    if (!module) {
        err.add(XwMeas::ZvErrors::protocolError(XwMeas::ZvErrors::NotOpened));
        return;
    }
    // A write sends the record's settings and leaves `filled` untouched, whatever the outcome.
    if (m_direction == Write) {
        module->writeIfaceSettings(m_record->settings, err);
        return;
    }
    ZvModuleIfaceSettings settings;
    // settings stays default-constructed unless the module's answer fills it, and the return value
    // says whether it did.
    const bool filled = module->readIfaceSettings(settings, err);
    // A short answer decodes nothing; the defaults are not the module's.
    if (err.isSuccess() && !filled)
        err.add(XwMeas::ZvErrors::protocolError(XwMeas::ZvErrors::InsufficientResponseData));
    // Success at this point means the answer was decoded. On any error the record keeps its
    // previous contents and `filled` its previous value.
    if (err.isSuccess()) {
        m_record->settings = settings;
        m_record->filled = true;
    }
}

QString ZvModuleIfaceSettingsTask::jobErrorText() const
{
    // The direction alone picks the caption, so a read and a write failure read differently to the
    // user.
    return m_direction == Write
        ? QCoreApplication::translate("ZvModuleIfaceSettingsTask", "Cannot write device interface settings")
        : QCoreApplication::translate("ZvModuleIfaceSettingsTask", "Cannot read device interface settings");
}
