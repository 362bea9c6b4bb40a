/*
 * Builds a module's operation record from a snapshot of its configuration entry, and checks a live
 * module's type against the type the configuration was made for before an image is used.
 */
#include "devops/zvdeviceoprecord.h"

#include "devops/zvdevicepolltask.h"
#include "hlconfig/hlconfigdevice.h"
#include "hlconfig/hlconfigdevicestateref.h"
#include "modlink/device.h"
#include "modlink/zverrors.h"
#include "xwmeas/deviceconfig.h"
#include "xwmeas/devicetypeinfo.h"
#include "xwmeas/zvmoduleconfig.h"
#include "xwmeas/zvmoduletypeinfo.h"

// The device is taken only when the entry's state says Connected; otherwise it stays null.
// configType stays null when the entry's configuration is not a ZvModuleConfig.
ZvDeviceOpRecord::ZvDeviceOpRecord(const HLConfigDevice *configDevice, ZvDevicePollTask *pollTask)
    : instanceText(configDevice->instanceText())
    , displayName(configDevice->displayName())
    , pollTask(pollTask)
{
    const QSharedPointer<HLConfigDeviceStateRef> state = configDevice->stateRef();
    if (state && state->conState() == HLConfigDeviceStateRef::Connected)
        device = state->device();
    if (auto *zv = qobject_cast<XwMeas::ZvModuleConfig *>(configDevice->deviceConfig().data()))
        configType = zv->moduleInfo();
}

ZvDeviceOpRecord::~ZvDeviceOpRecord() = default;

// Does nothing when err already holds an error or no configuration type is given. A live module of
// unknown type passes; types are compared by name only.
void zvCheckModuleType(const XwMeas::Device &device, const XwMeas::DeviceTypeInfo *configType, XwError &err)
{
    if (err.isError() || !configType)
        return;
    const XwMeas::DeviceTypeInfo *live = device.type();
    // Modifications of one kind share the configuration layout; another
    // kind would take the image as something else.
    if (live && live->typeName() != configType->typeName())
        err.add(XwMeas::ZvErrors::protocolError(XwMeas::ZvErrors::ModuleTypeMismatch));
}
