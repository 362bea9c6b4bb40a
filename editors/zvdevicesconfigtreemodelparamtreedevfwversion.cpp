/*
 * Shows the open module's firmware version, read from the module info only while openModule
 * reports the entry Connected. A closed entry gets an empty cell on the disabled background.
 */
#include "editors/zvdevicesconfigtreemodelparamtreedevfwversion.h"

#include <QCoreApplication>

#include <memory>

#include "modlink/device.h"
#include "uikit/tableviewsettings.h"
#include "xwmeas/zvmoduleinfo.h"

QString ZvDevicesConfigTreeModelParamTreeDevFwVersion::name() const
{
    return QCoreApplication::translate("ZvDevicesConfigTreeModel", "Firmware Version");
}

QString ZvDevicesConfigTreeModelParamTreeDevFwVersion::text(const HLConfigDevice *device) const
{
    const QSharedPointer<XwMeas::Device> module = openModule(device);
    if (!module)
        return QString();
    // The info is owned here and deleted on return; info of any type other than ZvModuleInfo
    // yields an empty cell.
    const std::unique_ptr<XwMeas::DeviceInfo> info(module->deviceInfo());
    const auto *zv = dynamic_cast<const XwMeas::ZvModuleInfo *>(info.get());
    return zv ? zv->firmwareVersion() : QString();
}

QVariant ZvDevicesConfigTreeModelParamTreeDevFwVersion::otherData(const HLConfigDevice *device, int role) const
{
    if (role == Qt::BackgroundRole && !openModule(device))
        return TableViewSettings::instance()->disabledBrush();
    return QVariant();
}
