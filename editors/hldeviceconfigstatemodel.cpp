/*
 * Judges each configured entry against the list of detected device states and shows the result in
 * the configured-device tree. HLDeviceStateMatch counts how many states match an entry, and that
 * count decides the entry's state. The constructor adds two read-only columns, and both call
 * detectState for every cell they paint. setDevStateList stores a new list and marks the whole
 * tree changed so that every row is painted again. The static helpers turn a state into an icon
 * path, a label and a tooltip, which the columns and the dialog share.
 */
#include "editors/hldeviceconfigstatemodel.h"

#include <QCoreApplication>

#include "editors/hldeviceconfigstatemodelparam.h"
#include "editors/hldevicestatematch.h"
#include "editors/zvdevicesconfigtreemodelparam.h"
#include "hlconfig/hlconfigdevice.h"

HLDeviceConfigStateModel::HLDeviceConfigStateModel(QObject *parent)
    : ZvDevicesConfigTreeModel(NoColumns(), parent)
{
    // Columns appear in the order they are added: the name column first, then the state column.
    addParameter(new HLDeviceConfigStateModelParam(this, HLDeviceConfigStateModelParam::Name));
    addParameter(new HLDeviceConfigStateModelParam(this, HLDeviceConfigStateModelParam::State));
}

void HLDeviceConfigStateModel::setDevStateList(const QList<QSharedPointer<HLConfigDeviceStateRef>> &states)
{
    m_states = states;
    // Only the cells change. Every item is marked changed, depth first, and the tree of entries is
    // left as it is.
    refreshAll(rootItem());
}

void HLDeviceConfigStateModel::refreshAll(TreeParamsBaseItem *item)
{
    for (TreeParamsBaseItem *child : item->children()) {
        // Each child is marked before its own children are walked.
        itemChanged(child);
        refreshAll(child);
    }
}

int HLDeviceConfigStateModel::detectState(const HLConfigDevice *device) const
{
    const int count = HLDeviceStateMatch::detectedCount(device, m_states);
    // For example, a count of 1 gives Detected, a count of 0 gives NotDetected, and a count of 2
    // or more gives Ambiguous.
    if (count == 1)
        return Detected;
    return count == 0 ? NotDetected : Ambiguous;
}

QList<HLConfigDevice *> HLDeviceConfigStateModel::devicesInState(int state) const
{
    QList<HLConfigDevice *> found;
    // Without a controller there are no entries, so the result is an empty list.
    if (!devicesCtl())
        return found;
    // The matches are counted again for every entry, so one call costs one count per configured
    // device.
    for (HLConfigDevice *device : devicesCtl()->allDevices()) {
        if (detectState(device) == state)
            found.append(device);
    }
    return found;
}

QString HLDeviceConfigStateModel::stateIcon(int state)
{
    switch (state) {
    case Detected:
        return QStringLiteral(":/hlicons/ok.png");
    case NotDetected:
        return QStringLiteral(":/hlicons/not-present.png");
    case NotSupported:
        return QStringLiteral(":/hlicons/unknown.png");
    // Any value not listed above, Ambiguous included, gets the error icon.
    default:
        return QStringLiteral(":/hlicons/error.png");
    }
}

QString HLDeviceConfigStateModel::stateText(int state)
{
    switch (state) {
    case Detected:
        return QCoreApplication::translate("HLDeviceConfigStateModel", "Detected");
    case NotDetected:
        return QCoreApplication::translate("HLDeviceConfigStateModel", "Not detected");
    case NotSupported:
        return QCoreApplication::translate("HLDeviceConfigStateModel", "Not supported");
    // Any value not listed above, Ambiguous included, reads as detected more than once.
    default:
        return QCoreApplication::translate("HLDeviceConfigStateModel", "Detected more than once");
    }
}

QString HLDeviceConfigStateModel::stateToolTip(int state)
{
    switch (state) {
    case NotDetected:
        return QCoreApplication::translate("HLDeviceConfigStateModel", "Device not detected");
    case NotSupported:
        return QCoreApplication::translate("HLDeviceConfigStateModel", "Autodetect not supported");
    case Ambiguous:
        return QCoreApplication::translate("HLDeviceConfigStateModel",
                                           "More than one device correspond to this config record");
    // Detected gets an empty string, so a detected entry shows no tooltip.
    default:
        return QString();
    }
}
