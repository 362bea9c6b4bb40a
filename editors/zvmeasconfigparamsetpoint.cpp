/*
 * Shows the Alert or Danger setpoint of a channel's measurement as a short condition on x, and
 * edits it through the setpoint delegate. Display and tooltip get the text built from the
 * condition type and its thresholds. The edit role carries the setpoint pointer, which the
 * delegate opens in the dialog. What comes back through setEditData is a change record applied to
 * that setpoint, not a replacement value.
 */
#include "editors/zvmeasconfigparamsetpoint.h"

#include <QCoreApplication>
#include <QLocale>

#include "editors/zvmeasconfigsetpointchange.h"
#include "editors/zvmeasconfigsetpointdelegate.h"
#include "editors/zvmeasrecord.h"
#include "xwmeas/zvconfighystval.h"
#include "xwmeas/zvsetpointconditiontype.h"
#include "xwmeas/zvsetpointconfig.h"

namespace {

QString number(double value)
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    // Uses at most six significant digits and no group separators, so 12345.6 reads "12345.6"
    // rather than "12,345.6".
    return locale.toString(value, 'g', 6);
}

QString threshold(const XwMeas::ZvConfigHystVal *level)
{
    // Hysteresis is shown only when it is positive; a value of 2 with a hysteresis of 0.5 reads
    // "2±0.5/2".
    if (level->hysteresis() > 0.0)
        return QStringLiteral("%1±%2/2").arg(number(level->value()), number(level->hysteresis()));
    return number(level->value());
}

} // namespace

QString ZvMeasConfigParamSetpoint::name() const
{
    return m_index == XwMeas::ZvSetpointConfig::Alert
        ? QCoreApplication::translate("ZvMeasConfigSetpointsModel", "Alert")
        : QCoreApplication::translate("ZvMeasConfigSetpointsModel", "Danger");
}

QAbstractItemDelegate *ZvMeasConfigParamSetpoint::createDelegate(QObject *parent) const
{
    return new ZvMeasConfigSetpointDelegate(parent);
}

XwMeas::ZvSetpointConfig *ZvMeasConfigParamSetpoint::setpoint(HLConfigChannel *record) const
{
    const XwMeas::ZvMeasConfig *meas = ZvMeasRecord::meas(record);
    return meas ? meas->setpoint(m_index) : nullptr;
}

QString ZvMeasConfigParamSetpoint::text(const XwMeas::ZvSetpointConfig *setpoint)
{
    const XwMeas::ZvSetpointConditionType *condition = setpoint->condType();
    const QString upper = threshold(setpoint->upper());
    const QString under = threshold(setpoint->under());
    // Conditions are matched by pointer against the shared condition instances.
    if (condition == XwMeas::ZvSetpointConditionTypes::above())
        return QStringLiteral("x > %1").arg(upper);
    if (condition == XwMeas::ZvSetpointConditionTypes::below())
        return QStringLiteral("x < %1").arg(under);
    if (condition == XwMeas::ZvSetpointConditionTypes::outOfBand())
        return QStringLiteral("x < %1 %3 x > %2")
            .arg(under, upper, QCoreApplication::translate("ZvMeasConfigSetpointsModel", "or"));
    if (condition == XwMeas::ZvSetpointConditionTypes::inBand())
        return QStringLiteral("%1 < x < %2").arg(under, upper);
    // Any other condition shows its own display name, and a setpoint with no condition shows empty
    // text.
    return condition ? condition->displayName() : QString();
}

QVariant ZvMeasConfigParamSetpoint::displayData(HLConfigChannel *record, int role) const
{
    XwMeas::ZvSetpointConfig *sp = setpoint(record);
    if (!sp)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return text(sp);
    case Qt::EditRole:
        // The edit role hands the delegate the setpoint pointer itself, which the delegate uses to
        // open the dialog.
        return QVariant::fromValue(sp);
    default:
        return QVariant();
    }
}

bool ZvMeasConfigParamSetpoint::setEditData(HLConfigChannel *record, const QVariant &value, int role)
{
    XwMeas::ZvSetpointConfig *sp = setpoint(record);
    // Only a change record in the edit role is accepted; any other value is refused and nothing is
    // written.
    if (!sp || role != Qt::EditRole || value.userType() != qMetaTypeId<ZvMeasConfigSetpointChange>())
        return false;
    value.value<ZvMeasConfigSetpointChange>().applyTo(sp);
    return true;
}
