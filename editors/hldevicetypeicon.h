#pragma once

#include <QIcon>
#include <QSize>
#include <QString>

namespace XwMeas {
class DeviceRef;
}

// The picture of a module's kind (acquisition, relays, network) beside the
// icon of how it stands, as the synchronisation dialog shows each device.
namespace HLDeviceTypeIcon {

// ":/hlicons/module-acq.png" and the like.
QString pathFor(const XwMeas::DeviceRef *ref);
// The kind's icon, then the state's (none when `statePath` is empty), in
// one icon of iconSize().
QIcon withState(const XwMeas::DeviceRef *ref, const QString &statePath);
// Two icons side by side: the view's icon size for such cells.
QSize iconSize();

} // namespace HLDeviceTypeIcon
