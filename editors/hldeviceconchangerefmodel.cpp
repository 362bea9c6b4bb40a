/*
 * Gives the first horizontal column of the reference-change list the title "Detected devices";
 * every other section, orientation and role is answered by the base model.
 */
#include "editors/hldeviceconchangerefmodel.h"

HLDeviceConChangeRefModel::HLDeviceConChangeRefModel(QObject *parent)
    : HLDeviceConBaseModel(parent)
{
}

QVariant HLDeviceConChangeRefModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (section == 0 && orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return tr("Detected devices");
    return HLDeviceConBaseModel::headerData(section, orientation, role);
}
