/*
 * Supplies the two columns of the configured-device tree. Each cell asks the model for its entry's
 * detection state and then shapes that state by column kind. The name column shows the entry's
 * display name and its type icon marked with the state icon. The state column shows the state as
 * text, with a background colour and a contrasting text colour. Rows that are not device entries
 * get no data.
 */
#include "editors/hldeviceconfigstatemodelparam.h"

#include <QCoreApplication>
#include <QIcon>

#include "editors/hldevicetypeicon.h"
#include "editors/hldeviceconfigstatemodel.h"
#include "editors/zvdevicesconfigtreemodelparam.h"
#include "uikit/zvtextcontrast.h"
#include "hlconfig/hlconfigdevice.h"
#include "uikit/tableviewsettings.h"

static QBrush stateBrush(int state)
{
    const TableViewSettings *colours = TableViewSettings::instance();
    // Detected is painted with the good brush, and NotDetected and Ambiguous with the error brush.
    // Any other state gets a default brush with no style, which leaves the cell uncoloured.
    switch (state) {
    case HLDeviceConfigStateModel::Detected:
        return colours->goodBrush();
    case HLDeviceConfigStateModel::NotDetected:
    case HLDeviceConfigStateModel::Ambiguous:
        return colours->errorBrush();
    default:
        return QBrush();
    }
}

HLDeviceConfigStateModelParam::HLDeviceConfigStateModelParam(const HLDeviceConfigStateModel *model, Kind kind)
    : m_model(model)
    , m_kind(kind)
{
}

QString HLDeviceConfigStateModelParam::name() const
{
    return m_kind == Name ? QCoreApplication::translate("HLDeviceConfigStateModel", "Devices tree")
                          : QCoreApplication::translate("HLDeviceConfigStateModel", "Detection state");
}

QString HLDeviceConfigStateModelParam::toolTip(TreeParamsBaseItem *record) const
{
    // A row with no device entry gets no tooltip.
    const HLConfigDevice *device = ZvDevicesConfigTreeModelParam::deviceOf(record);
    return device ? HLDeviceConfigStateModel::stateToolTip(m_model->detectState(device)) : QString();
}

QVariant HLDeviceConfigStateModelParam::displayData(TreeParamsBaseItem *record, int role) const
{
    const HLConfigDevice *device = ZvDevicesConfigTreeModelParam::deviceOf(record);
    if (!device)
        return QVariant();
    // detectState counts the matches again on every call, so each role asked for repeats the
    // count.
    const int state = m_model->detectState(device);
    if (m_kind == Name) {
        if (role == Qt::DisplayRole)
            return device->displayName();
        if (role == Qt::DecorationRole)
            return HLDeviceTypeIcon::withState(device->reference(), HLDeviceConfigStateModel::stateIcon(state));
        return QVariant();
    }
    if (role == Qt::DisplayRole)
        return HLDeviceConfigStateModel::stateText(state);
    const QBrush brush = stateBrush(state);
    // A state with no colour leaves both colour roles to the view, so only its text is returned.
    if (brush.style() == Qt::NoBrush)
        return QVariant();
    if (role == Qt::BackgroundRole)
        return brush;
    // The text colour is worked out from the background colour, so the label stays readable on the
    // good brush and on the error brush alike.
    if (role == Qt::ForegroundRole)
        return QBrush(ZvTextContrast::textOn(brush.color()));
    return QVariant();
}
