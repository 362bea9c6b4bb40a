/*
 * Builds the Channels, Measurements and Setpoints parts of a module's report from its acquisition
 * configuration. append splits the channels into enabled ones and the names of disabled ones. Each
 * enabled channel gives one row for the channel table and one for the transducer table, and a
 * trigger row if it has a phase trigger. Each of its measurements gives one measurement row and
 * two setpoint rows, alert then danger. The row helpers format every cell through ReportFormat,
 * with ReportFormat::none() for cells that do not apply, and show channel and measurement numbers
 * counted from one.
 */
#include "report/reportacqsection.h"

#include "report/reportformat.h"
#include "xwmeas/unit.h"
#include "xwmeas/units.h"
#include "xwmeas/zvacqchannelconfig.h"
#include "xwmeas/zvacqchannelphasetrigconfig.h"
#include "xwmeas/zvacqchannelphasetrigpolarity.h"
#include "xwmeas/zvacqchanneltype.h"
#include "xwmeas/zvacqconfig.h"
#include "xwmeas/zvacqsensorconfig.h"
#include "xwmeas/zvacqsensorcontype.h"
#include "xwmeas/zvacqsensortype.h"
#include "xwmeas/zvconfighystval.h"
#include "xwmeas/zvconfigoptionalval.h"
#include "xwmeas/zvmeasconfig.h"
#include "xwmeas/zvmeasfilterconfig.h"
#include "xwmeas/zvmeasparametertype.h"
#include "xwmeas/zvmeastype.h"
#include "xwmeas/zvsetpointconditiontype.h"
#include "xwmeas/zvsetpointconfig.h"

using namespace XwMeas;

namespace {

QString name(const EnumNamedValue<QString> *value)
{
    // A missing value shows as none; a present one shows its display name without surrounding
    // spaces.
    return value ? value->displayName().trimmed() : ReportFormat::none();
}

// The sensitivity's unit as the channel tables show it ("mV/g").
QString scaleUnit(const ZvAcqSensorType *type)
{
    const Unit *numerator = type->scaleNumeratorUnit();
    const Unit *denominator = type->scaleDenominatorUnit();
    // No unit is shown when either side is missing or both are the same unit, since that ratio has
    // no unit of its own.
    if (!numerator || !denominator || numerator == denominator)
        return QString();
    QString below = denominator->symbol();
    // A denominator that is itself a ratio is bracketed, so numerator "mV" over denominator "m/s"
    // gives "mV/(m/s)".
    if (below.contains(QLatin1Char('/')))
        below = QLatin1Char('(') + below + QLatin1Char(')');
    return numerator->symbol() + QLatin1Char('/') + below;
}

QString circuitCheck(bool shown, const ZvConfigOptionalVal *check, const Unit *unit, const ReportFormat &f)
{
    // `check` is only read when the check is shown.
    if (!shown)
        return ReportFormat::none();
    const QString threshold = f.value(check->value(), unit);
    // The threshold is given whether the check is on or off, so a disabled check still tells its
    // level.
    return check->isEnabled() ? ReportAcqSection::tr("On, %1").arg(threshold) : ReportAcqSection::tr("Off, %1").arg(threshold);
}

QStringList channelRow(const ZvAcqChannelConfig *ch)
{
    const ZvAcqSensorConfig *sensor = ch->sensor();
    // The number is shown one-based, so channel 0 appears as "1".
    return {QString::number(ch->number() + 1), ch->displayName(), name(ch->type()), name(sensor->sensorType()),
            name(sensor->conType())};
}

QStringList transducerRow(const ZvAcqChannelConfig *ch, const ReportFormat &f)
{
    const ZvAcqSensorConfig *sensor = ch->sensor();
    const ZvAcqSensorType *type = sensor->sensorType();
    const ZvAcqSensorConType *con = sensor->conType();
    const Unit *volts = type->outputUnit();
    const QString unit = scaleUnit(type);
    // None when the sensor type has no scale factor for this connection. Otherwise the number,
    // followed by the unit when there is one, joined by a no-break space so the two stay on one
    // line.
    const QString scale = !type->hasScaleFactor(con) ? ReportFormat::none()
        : unit.isEmpty()                              ? f.number(sensor->scaleFactor())
                                                      : f.number(sensor->scaleFactor()) + QChar::Nbsp + unit;
    // The valid signal range needs both limits and is given in the sensor type's output unit; the
    // measuring range uses its physical unit instead.
    const QString valid = type->hasValidMax(con) && type->hasValidMin(con)
        ? f.range(sensor->validMin(), sensor->validMax(), volts)
        : ReportFormat::none();
    const QString physical = type->isPhysicalRangeComputable(con)
        ? f.range(sensor->physicalMin(), sensor->physicalMax(), type->physicalUnit())
        : ReportFormat::none();
    // Column order matches the Transducers table header in append; both circuit check thresholds
    // are in the output unit.
    return {QString::number(ch->number() + 1),
            scale,
            valid,
            physical,
            circuitCheck(type->isShortCheckShown(con), sensor->shortCheck(), volts, f),
            circuitCheck(type->isOpenCheckShown(con), sensor->openCheck(), volts, f)};
}

QString filter(const ZvMeasFilterConfig *filter, const ReportFormat &f)
{
    // A channel without this filter shows none.
    if (!filter)
        return ReportFormat::none();
    const QString frequency = f.value(filter->frequency(), Units::Frequency::Hz());
    // A disabled filter still shows its frequency, in brackets after "Off".
    return filter->isEnabled() ? frequency : ReportAcqSection::tr("Off (%1)").arg(frequency);
}

// Channel and measurement as references show them: "1/2".
QString measNumber(const ZvAcqChannelConfig *ch, const ZvMeasConfig *m)
{
    return QStringLiteral("%1/%2").arg(ch->number() + 1).arg(m->number() + 1);
}

// The name the editors show; a custom one followed by what it measures.
QString measName(const ZvMeasConfig *m)
{
    // Without a custom name the editors' own display name is used. A custom name "Bearing" on a
    // measurement of type T with parameter P gives "Bearing (T, P)", and without a parameter type
    // "Bearing (T)".
    if (m->customName().isEmpty())
        return m->displayName();
    QString type = name(m->type());
    if (m->paramType())
        type += QStringLiteral(", ") + name(m->paramType());
    return QStringLiteral("%1 (%2)").arg(m->customName(), type);
}

QStringList measurementRow(const ZvAcqChannelConfig *ch, const ZvMeasConfig *m, const ReportFormat &f)
{
    const Unit *unit = m->unit();
    // Stays none unless the measurement has a dB scale. When dB is on, the reference value is
    // shown in the measurement's unit.
    QString db = ReportFormat::none();
    if (m->hasDbScale())
        db = m->isDbEnabled() ? ReportAcqSection::tr("On, reference %1").arg(f.value(m->dbBase(), unit)) : ReportAcqSection::tr("Off");
    // Column order matches the Measurements table header in append; the change threshold is shown
    // as a percentage.
    return {measNumber(ch, m),
            measName(m),
            f.range(m->minValue(), m->maxValue(), unit),
            f.value(m->clampValue(), unit),
            filter(m->highPass(), f),
            filter(m->lowPass(), f),
            db,
            f.value(m->changeThreshold(), Units::Relative::percentage()),
            f.number(m->tripMultiplier())};
}

QString level(bool used, const ZvConfigHystVal *level, const Unit *unit, const ReportFormat &f, bool hysteresis)
{
    // A level the condition does not use shows as none in both its value and hysteresis columns.
    if (!used)
        return ReportFormat::none();
    return f.value(hysteresis ? level->hysteresis() : level->value(), unit);
}

QStringList setpointRow(const ZvAcqChannelConfig *ch, const ZvMeasConfig *m, const ZvSetpointConfig *sp,
                        const ReportFormat &f)
{
    const ZvSetpointConditionType *cond = sp->condType();
    // A measurement without a condition type uses neither level, so all four level cells are none.
    const bool upper = cond && cond->usesUpper();
    const bool under = cond && cond->usesUnder();
    const Unit *unit = m->unit();
    return {measNumber(ch, m),
            measName(m),
            sp->index() == ZvSetpointConfig::Alert ? ReportAcqSection::tr("Alert") : ReportAcqSection::tr("Danger"),
            name(cond),
            level(upper, sp->upper(), unit, f, false),
            level(upper, sp->upper(), unit, f, true),
            level(under, sp->under(), unit, f, false),
            level(under, sp->under(), unit, f, true)};
}

} // namespace

void ReportAcqSection::append(const ZvAcqConfig &acq, const ReportFormat &f, QList<ReportBlock> &blocks)
{
    QList<const ZvAcqChannelConfig *> enabled;
    QStringList disabled;
    // Disabled channels are kept only by name; none of their settings reach the tables.
    for (const ZvAcqChannelConfig *ch : acq.channels()) {
        if (ch->isEnabled())
            enabled << ch;
        else
            disabled << ch->displayName();
    }

    blocks << ReportBlock::titled(ReportBlock::Kind::Section, tr("Channels"));
    // With no channels at all, the section holds only this note and the Measurements and Setpoints
    // sections are not written.
    if (acq.channels().isEmpty()) {
        blocks << ReportBlock::note(tr("This module has no acquisition channels."));
        return;
    }
    // When every channel is disabled, both notes appear: first the list of disabled names, then
    // the note that none is enabled.
    if (!disabled.isEmpty())
        blocks << ReportBlock::note(tr("Disabled channels: %1.").arg(disabled.join(QStringLiteral(", "))));
    if (enabled.isEmpty()) {
        blocks << ReportBlock::note(tr("No channel is enabled."));
        return;
    }

    QList<QStringList> channels, transducers, triggers, measurements, setpoints;
    for (const ZvAcqChannelConfig *ch : enabled) {
        channels << channelRow(ch);
        transducers << transducerRow(ch, f);
        // Only channels with a phase trigger get a row; threshold and hysteresis are always shown
        // in volts.
        if (const ZvAcqChannelPhaseTrigConfig *trig = ch->phaseTrig()) {
            triggers << QStringList{QString::number(ch->number() + 1), f.value(trig->threshold()->value(), Units::Voltage::V()),
                                    f.value(trig->threshold()->hysteresis(), Units::Voltage::V()),
                                    QString::number(trig->eventsPerRev()), name(trig->polarity())};
        }
        for (const ZvMeasConfig *m : ch->measurements()) {
            measurements << measurementRow(ch, m, f);
            // Two rows per measurement, alert first, so the setpoint table always has twice as
            // many rows as the measurement table.
            setpoints << setpointRow(ch, m, m->alert(), f) << setpointRow(ch, m, m->danger(), f);
        }
    }
    blocks << ReportBlock::tableOf({tr("No."), tr("Name"), tr("Type"), tr("Sensor"), tr("Connection")}, channels);
    blocks << ReportBlock::titled(ReportBlock::Kind::Subsection, tr("Transducers"));
    blocks << ReportBlock::tableOf({tr("Channel"), tr("Scale factor"), tr("Valid signal"), tr("Measuring range"),
                                    tr("Short-circuit check"), tr("Open-circuit check")},
                                   transducers);
    // The Phase trigger subsection is left out entirely when no enabled channel has a trigger.
    if (!triggers.isEmpty()) {
        blocks << ReportBlock::titled(ReportBlock::Kind::Subsection, tr("Phase trigger"));
        blocks << ReportBlock::tableOf(
            {tr("Channel"), tr("Threshold"), tr("Hysteresis"), tr("Events per revolution"), tr("Polarity")}, triggers);
    }

    blocks << ReportBlock::titled(ReportBlock::Kind::Section, tr("Measurements"));
    // Setpoint rows exist only for measurements, so an empty measurement list also ends the report
    // part before the Setpoints section.
    if (measurements.isEmpty()) {
        blocks << ReportBlock::note(tr("The enabled channels have no measurements."));
        return;
    }
    blocks << ReportBlock::tableOf({tr("Ch./No."), tr("Measurement"), tr("Range"), tr("Clamp value"), tr("High pass"),
                                    tr("Low pass"), tr("dB scale"), tr("Change threshold"), tr("Trip multiply")},
                                   measurements);
    blocks << ReportBlock::titled(ReportBlock::Kind::Section, tr("Setpoints"));
    blocks << ReportBlock::tableOf({tr("Ch./No."), tr("Measurement"), tr("Setpoint"), tr("Condition"),
                                    tr("Upper level"), tr("Hysteresis"), tr("Under level"), tr("Hysteresis")},
                                   setpoints);
}
