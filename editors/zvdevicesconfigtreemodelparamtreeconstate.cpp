/*
 * Drives the Connection state column from the state the entry's state reference last published.
 * conStateOf turns it into one value, and stateText and stateBrush map that value to a label and a
 * background. otherData hands both colours to the shared displayData. An entry without a state
 * reference counts as not connected.
 */
#include "editors/zvdevicesconfigtreemodelparamtreeconstate.h"

#include <QCoreApplication>

#include "uikit/zvtextcontrast.h"
#include "hlconfig/hlconfigdevice.h"
#include "hlconfig/hlconfigdevicestateref.h"
#include "uikit/tableviewsettings.h"

static int conStateOf(const HLConfigDevice *device)
{
    const QSharedPointer<HLConfigDeviceStateRef> state = device ? device->stateRef() : nullptr;
    // An entry nobody polls has no state: it is not connected.
    return state ? state->conState() : int(HLConfigDeviceStateRef::NoConnection);
}

QString ZvDevicesConfigTreeModelParamTreeConState::name() const
{
    return QCoreApplication::translate("ZvDevicesConfigTreeModel", "Connection state");
}

QString ZvDevicesConfigTreeModelParamTreeConState::stateText(int conState)
{
    switch (conState) {
    case HLConfigDeviceStateRef::Connecting:
        return QCoreApplication::translate("ZvDevicesConfigTreeModel", "Connection...");
    case HLConfigDeviceStateRef::Connected:
        return QCoreApplication::translate("ZvDevicesConfigTreeModel", "Connected");
    case HLConfigDeviceStateRef::Error:
        return QCoreApplication::translate("ZvDevicesConfigTreeModel", "Error");
    // Any value not listed, NoConnection included, reads as No Connection.
    default:
        return QCoreApplication::translate("ZvDevicesConfigTreeModel", "No Connection");
    }
}

QBrush ZvDevicesConfigTreeModelParamTreeConState::stateBrush(int conState)
{
    const TableViewSettings *colours = TableViewSettings::instance();
    switch (conState) {
    case HLConfigDeviceStateRef::Connecting:
        return colours->inProgressBrush();
    case HLConfigDeviceStateRef::Connected:
        return colours->goodBrush();
    case HLConfigDeviceStateRef::Error:
        return colours->errorBrush();
    default:
        return QBrush();
    }
}

QString ZvDevicesConfigTreeModelParamTreeConState::text(const HLConfigDevice *device) const
{
    return stateText(conStateOf(device));
}

QString ZvDevicesConfigTreeModelParamTreeConState::toolTip(TreeParamsBaseItem *record) const
{
    // Why a module is in error is worth a look without leaving the tab.
    const HLConfigDevice *device = deviceOf(record);
    const QSharedPointer<HLConfigDeviceStateRef> state = device ? device->stateRef() : nullptr;
    // Only an Error state with a recorded non-success error gets a tooltip; every other case
    // returns empty text.
    if (!state || state->conState() != HLConfigDeviceStateRef::Error || state->error().isSuccess())
        return QString();
    return state->error().text();
}

QVariant ZvDevicesConfigTreeModelParamTreeConState::otherData(const HLConfigDevice *device, int role) const
{
    const QBrush brush = stateBrush(conStateOf(device));
    // A NoBrush style, the default QBrush given for No Connection, returns no colours, so
    // displayData falls back to its own foreground and greys a disabled entry.
    if (brush.style() == Qt::NoBrush)
        return QVariant();
    if (role == Qt::BackgroundRole)
        return brush;
    // The text colour is chosen against the state's background colour so the label stays readable
    // on it.
    if (role == Qt::ForegroundRole)
        return QBrush(ZvTextContrast::textOn(brush.color()));
    return QVariant();
}
