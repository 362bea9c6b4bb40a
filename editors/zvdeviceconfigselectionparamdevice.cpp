/*
 * Supplies the module selection's single read-only column: the entry's display name for the
 * display role, and nothing for other roles or a null entry.
 */
#include "editors/zvdeviceconfigselectionparamdevice.h"

#include <QCoreApplication>

#include "hlconfig/hlconfigdevice.h"

QString ZvDeviceConfigSelectionParamDevice::name() const
{
    return QCoreApplication::translate("ZvDeviceConfigSelectionDialog", "Module");
}

QVariant ZvDeviceConfigSelectionParamDevice::displayData(HLConfigDevice *device, int role) const
{
    if (role == Qt::DisplayRole && device)
        return device->displayName();
    return QVariant();
}
