/*
 * Shows the serial number of the entry's open module, asking the module only while openModule
 * finds it Connected, and paints the cell with the disabled brush whenever no module is open.
 */
#include "editors/zvdevicesconfigtreemodelparamtreedevserial.h"

#include <QCoreApplication>

#include "modlink/device.h"
#include "uikit/tableviewsettings.h"

QString ZvDevicesConfigTreeModelParamTreeDevSerial::name() const
{
    return QCoreApplication::translate("ZvDevicesConfigTreeModel", "Serial");
}

QString ZvDevicesConfigTreeModelParamTreeDevSerial::text(const HLConfigDevice *device) const
{
    const QSharedPointer<XwMeas::Device> module = openModule(device);
    return module ? module->serial() : QString();
}

QVariant ZvDevicesConfigTreeModelParamTreeDevSerial::otherData(const HLConfigDevice *device, int role) const
{
    if (role == Qt::BackgroundRole && !openModule(device))
        return TableViewSettings::instance()->disabledBrush();
    return QVariant();
}
