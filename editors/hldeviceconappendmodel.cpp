/*
 * Lets only devices absent from the configuration be ticked. After each configuration change it
 * clears ticks that no longer qualify, and it collects the states of the ticked devices.
 */
#include "editors/hldeviceconappendmodel.h"

#include "editors/hldeviceconitem.h"

HLDeviceConAppendModel::HLDeviceConAppendModel(QObject *parent)
    : HLDeviceConBaseModel(parent)
{
}

bool HLDeviceConAppendModel::isCheckable(const HLDeviceConItem *item) const
{
    return item && presence(*item->state()) == Absent;
}

QList<QSharedPointer<HLConfigDeviceStateRef>> HLDeviceConAppendModel::checkedStates() const
{
    QList<QSharedPointer<HLConfigDeviceStateRef>> states;
    for (const HLDeviceConItem *item : conItems()) {
        if (item->checkState() == Qt::Checked)
            states.append(item->state());
    }
    return states;
}

void HLDeviceConAppendModel::configChanged()
{
    for (HLDeviceConItem *item : conItems()) {
        // A row that became configured loses its tick with its check box.
        if (!isCheckable(item))
            item->setCheckState(Qt::Unchecked);
        // UniqueConnection is needed because this runs on every configuration change; the tick
        // changes of any item come out as one signal of the model.
        connect(item, &TreeParamsSelectedItem::checkStateChanged, this, &HLDeviceConAppendModel::checkDevsStateChanged,
                Qt::UniqueConnection);
    }
    HLDeviceConBaseModel::configChanged();
}
