#pragma once

#include <QByteArray>
#include <QPointer>
#include <QSharedPointer>
#include <QString>

#include "xwmeas/xwerror.h"

class HLConfigDevice;
class ZvDevicePollTask;

namespace XwMeas {
class Device;
class DeviceTypeInfo;
}

// One module's part in an operation. Made on the GUI thread from a snapshot
// of the configuration entry, so that no worker ever reads the entry itself;
// each field is written by one side at a time: the GUI before the start,
// the module's sub-task while it runs, the GUI again after the finish.
class ZvDeviceOpRecord
{
public:
    // Takes the snapshot: instance text, display name, the live module (when
    // the entry is connected) and the entry's poll task.
    ZvDeviceOpRecord(const HLConfigDevice *configDevice, ZvDevicePollTask *pollTask);
    virtual ~ZvDeviceOpRecord();

    XwError error;
    // The result key, "Device3".
    QString instanceText;
    QString displayName;
    // Kept alive by the connection controller while the operation runs.
    QPointer<ZvDevicePollTask> pollTask;
    // The live module as the entry's state showed it; null when not connected.
    QSharedPointer<XwMeas::Device> device;
    // The type the entry's configuration is made for (null: none).
    const XwMeas::DeviceTypeInfo *configType = nullptr;
    // Write: the entry's configuration, encoded on the GUI thread.
    QByteArray image;
};

// The module's live type, refused when it is not what the configuration is for.
void zvCheckModuleType(const XwMeas::Device &device, const XwMeas::DeviceTypeInfo *configType, XwError &err);
