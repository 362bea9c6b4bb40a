/*
 * Fills commissioning log records. forModule reads a device's info and address and passes them to
 * forInfo. setImage stores an image's size and checksum, and finish sets the error and hands the
 * record to the log.
 */
#include "devops/zvcommissioningnote.h"

#include <memory>

#include "commlog/zvcommissioninglog.h"
#include "modlink/zvcrc32.h"
#include "modlink/zvmodule.h"
#include "xwmeas/zvmoduleinfo.h"

ZvCommissioningRecord ZvCommissioningNote::forInfo(const QString &operation, const XwMeas::ZvModuleInfo *info,
                                                   const QString &address)
{
    ZvCommissioningRecord record(operation);
    record.address = address;
    // A null info leaves serial, type and firmware at their defaults, so only the operation and
    // the address are set.
    if (info) {
        record.serial = info->serial();
        // A module info without a type gives an empty type name.
        record.type = info->type() ? info->type()->modificationName() : QString();
        record.firmwareVersion = info->firmwareVersion();
    }
    return record;
}

ZvCommissioningRecord ZvCommissioningNote::forModule(const QString &operation, const XwMeas::Device *device)
{
    // The result of deviceInfo() is owned here and freed on return; a null device gives no info.
    const std::unique_ptr<XwMeas::DeviceInfo> info(device ? device->deviceInfo() : nullptr);
    // A device that is not a module, or a null one, gives an empty address; info of another kind
    // reaches forInfo as null.
    const auto *module = qobject_cast<const XwMeas::ZvModule *>(device);
    return forInfo(operation, dynamic_cast<const XwMeas::ZvModuleInfo *>(info.get()),
                   module ? module->addressText() : QString());
}

void ZvCommissioningNote::setImage(ZvCommissioningRecord &record, const QByteArray &image)
{
    record.setImage(image.size(), ZvCrc32::of(image));
}

void ZvCommissioningNote::finish(ZvCommissioningRecord &record, const XwError &err)
{
    record.error = err;
    ZvCommissioningLog::record(record);
}
