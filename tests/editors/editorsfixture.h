#pragma once

#include <QHostAddress>

#include "hlconfig/hlconfig.h"
#include "hlconfig/hlconfigdevice.h"
#include "hlconfig/hlconfigdevicesctl.h"
#include "hlconfig/hlconfigmodificationtracker.h"
#include "hlconfig/hldevicepluginregistry.h"
#include "modlink/zvdevicerefipaddr.h"
#include "xwmeas/deviceconfig.h"
#include "xwmeas/zvconfig.h"
#include "xwmeas/zvmoduleinfo.h"
#include "xwmeas/zvmoduletypes.h"

// A document of modules for the editor tests, with the undo history
// attached to it (as the main window attaches it).
namespace EditorsFixture {

// Acquisition module: 4 acquisition channels, 1 discrete input, 2 low-power relays.
inline const XwMeas::ZvModuleTypeInfo *acquisitionModule()
{
    return XwMeas::moduleTypeFor(2, 0, 3, 0);
}

// Relay module: no acquisition and no inputs, 1 low-power and 4 high-power relays.
inline const XwMeas::ZvModuleTypeInfo *relayModule()
{
    return XwMeas::moduleTypeFor(3, 0, 0, 0);
}

inline HLConfigDevice *addModule(HLConfig &doc, const QString &ip,
                                 const XwMeas::ZvModuleTypeInfo *type = acquisitionModule())
{
    XwError err;
    const XwMeas::ZvDeviceRefIpAddr ref{XwMeas::ZvModuleInfo(type), QHostAddress(ip)};
    HLConfigDevice *device = doc.devicesCtl()->addDevice(
        HLDevicePluginRegistry::findByTypeName(QStringLiteral("Rovas-ICP")), ref, err);
    Q_ASSERT(!err.isError());
    return device;
}

inline XwMeas::ZvConfig *zv(const HLConfigDevice *device)
{
    return device->deviceConfig()->zvConfig();
}

// The undo history follows `doc` from an empty start.
inline HLConfigModificationTracker *attachHistory(HLConfig &doc)
{
    HLConfigModificationTracker *tracker = HLConfigModificationTracker::instance();
    tracker->attach(&doc);
    return tracker;
}

} // namespace EditorsFixture
