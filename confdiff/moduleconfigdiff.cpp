/*
 * Compares two module configurations setting by setting and records each difference into a
 * ConfDiffRecorder. The static compare() checks the module types first. Only when they agree does
 * it build a private instance over both sides' ZvConfig and call run(), which walks acquisition
 * channels, events, both relay kinds and digital inputs, in that order. Each item method opens a
 * recorder Scope named after side A's item, so the fields recorded inside sit under that item.
 * Lists are paired by position through pairUp(); measurements are the exception and are paired by
 * key.
 */
#include "confdiff/moduleconfigdiff.h"

#include "confdiff/confdiffnames.h"
#include "confdiff/logicschemediff.h"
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
#include "xwmeas/zvconfig.h"
#include "xwmeas/zvconfighystval.h"
#include "xwmeas/zvconfigoptionalval.h"
#include "xwmeas/zvdinchannelconfig.h"
#include "xwmeas/zvdinconfig.h"
#include "xwmeas/zvdoutchannelconfig.h"
#include "xwmeas/zvdoutchanneltype.h"
#include "xwmeas/zvdoutconfig.h"
#include "xwmeas/zvdoutnormalopstate.h"
#include "xwmeas/zveventconfig.h"
#include "xwmeas/zveventsconfig.h"
#include "xwmeas/zvmeasconfig.h"
#include "xwmeas/zvmeasfilterconfig.h"
#include "xwmeas/zvmeasgroupconfig.h"
#include "xwmeas/zvmeasparametertype.h"
#include "xwmeas/zvmoduleconfig.h"
#include "xwmeas/zvmoduletypeinfo.h"
#include "xwmeas/zvsetpointconditiontype.h"
#include "xwmeas/zvsetpointconfig.h"

using namespace XwMeas;

namespace {

// Items matched by position; those on one side only are one difference each.
template <class Item, class Compare, class Name>
void pairUp(ConfDiffRecorder &recorder, const QList<Item *> &a, const QList<Item *> &b, const QString &field,
            Compare compare, Name name)
{
    // With 3 items on A and 5 on B, indices 0 to 2 are compared, and B's items 3 and 4 are each
    // recorded as present only in B. name() is called only for items left unpaired.
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i)
        compare(a.at(i), b.at(i));
    for (qsizetype i = common; i < a.size(); ++i)
        recorder.presence(field, name(a.at(i)), QString());
    for (qsizetype i = common; i < b.size(); ++i)
        recorder.presence(field, QString(), name(b.at(i)));
}

QString unitSymbol(const Unit *unit)
{
    return unit ? unit->symbol() : QString();
}

QString volts()
{
    return Units::Voltage::V()->symbol();
}

} // namespace

ModuleConfigDiff::ModuleConfigDiff(ConfDiffRecorder &recorder, const ZvConfig *a, const ZvConfig *b)
    : m_recorder(recorder)
    , m_a(a)
    , m_b(b)
{
}

ConfDifferences ModuleConfigDiff::compare(const ZvModuleConfig &a, const ZvModuleConfig &b)
{
    // A fresh recorder, so the result holds only this pair's differences.
    ConfDiffRecorder recorder;
    compare(a, b, recorder);
    return recorder.differences();
}

void ModuleConfigDiff::compare(const ZvModuleConfig &a, const ZvModuleConfig &b, ConfDiffRecorder &recorder)
{
    const ZvModuleTypeInfo *typeA = a.moduleInfo();
    const ZvModuleTypeInfo *typeB = b.moduleInfo();
    const QString kindA = typeA ? typeA->typeName() : QString();
    const QString kindB = typeB ? typeB->typeName() : QString();
    // Type names are compared, but modification names are displayed. A missing type info counts as
    // an empty name and is shown as "unknown", so two missing infos compare equal and go on to
    // run(). Returning here skips every item, since items of different types are not comparable.
    if (kindA != kindB) {
        const QString unknown = tr("unknown");
        recorder.add(moduleTypeField(), typeA ? typeA->modificationName() : unknown,
                     typeB ? typeB->modificationName() : unknown);
        return;
    }
    // The temporary exists only for run() and holds a reference to `recorder`.
    ModuleConfigDiff(recorder, a.zvConfig(), b.zvConfig()).run();
}

void ModuleConfigDiff::run()
{
    pairUp(m_recorder, m_a->acq()->channels(), m_b->acq()->channels(), tr("channel"),
           [this](const ZvAcqChannelConfig *a, const ZvAcqChannelConfig *b) { channel(a, b); },
           &ConfDiffNames::channel);
    pairUp(m_recorder, m_a->events()->events(), m_b->events()->events(), tr("event"),
           [this](const ZvEventConfig *a, const ZvEventConfig *b) { event(a, b); }, &ConfDiffNames::event);
    // The relayHP() channels are paired among themselves and then the relayLP() ones, so a relay
    // is never paired with a relay of the other kind.
    relays(ZvDoutChannelTypes::relayHP());
    relays(ZvDoutChannelTypes::relayLP());
    inputs();
}

void ModuleConfigDiff::channel(const ZvAcqChannelConfig *a, const ZvAcqChannelConfig *b)
{
    ConfDiffRecorder::Scope scope(m_recorder, ConfDiffNames::channel(a));
    m_recorder.flag(tr("enabled"), a->isEnabled(), b->isEnabled());
    m_recorder.text(tr("name"), a->customName(), b->customName());
    m_recorder.choice(tr("channel type"), a->type(), b->type());
    // Sensor and phase trigger are compared only when both sides have one. When one side has it
    // and the other lacks it, nothing is recorded.
    if (a->sensor() && b->sensor())
        sensor(a->sensor(), b->sensor());
    if (a->phaseTrig() && b->phaseTrig())
        phaseTrigger(a->phaseTrig(), b->phaseTrig());
    measurements(a, b);
}

void ModuleConfigDiff::sensor(const ZvAcqSensorConfig *a, const ZvAcqSensorConfig *b)
{
    ConfDiffRecorder::Scope scope(m_recorder, tr("Sensor"));
    m_recorder.choice(tr("sensor type"), a->sensorType(), b->sensorType());
    // The remaining fields depend on the sensor type, so after a type change only the type is
    // recorded. Past this check, `type` from A is also B's type.
    if (a->sensorType() != b->sensorType())
        return;
    const ZvAcqSensorType *type = a->sensorType();
    m_recorder.choice(tr("connection method"), a->conType(), b->conType());
    // Numerator and denominator symbols X and Y give "X/Y". A missing unit leaves its part empty,
    // for example "X/".
    const QString scaleUnit = QStringLiteral("%1/%2").arg(unitSymbol(type->scaleNumeratorUnit()),
                                                          unitSymbol(type->scaleDenominatorUnit()));
    m_recorder.number(tr("scale factor"), a->scaleFactor(), b->scaleFactor(), scaleUnit);
    // The offset is checked when either side's connection method has one, so an offset that comes
    // with a changed connection method is still reported.
    if (type->hasOffset(a->conType()) || type->hasOffset(b->conType()))
        m_recorder.number(tr("offset"), a->offset(), b->offset(), volts());
    m_recorder.number(tr("max valid"), a->validMax(), b->validMax(), volts());
    m_recorder.number(tr("min valid"), a->validMin(), b->validMin(), volts());
    check(tr("short-circuit check"), tr("short-circuit threshold"), a->shortCheck(), b->shortCheck());
    check(tr("open-circuit check"), tr("open-circuit threshold"), a->openCheck(), b->openCheck());
}

// Records both the enable flag and the threshold, even when both sides are disabled.
void ModuleConfigDiff::check(const QString &field, const QString &thresholdField, const ZvConfigOptionalVal *a,
                             const ZvConfigOptionalVal *b)
{
    m_recorder.flag(field, a->isEnabled(), b->isEnabled());
    m_recorder.number(thresholdField, a->value(), b->value(), volts());
}

void ModuleConfigDiff::phaseTrigger(const ZvAcqChannelPhaseTrigConfig *a, const ZvAcqChannelPhaseTrigConfig *b)
{
    ConfDiffRecorder::Scope scope(m_recorder, tr("Phase trigger"));
    // Both threshold and hysteresis are read through threshold(), so each side must have one.
    m_recorder.number(tr("threshold"), a->threshold()->value(), b->threshold()->value(), volts());
    m_recorder.number(tr("hysteresis"), a->threshold()->hysteresis(), b->threshold()->hysteresis(), volts());
    m_recorder.integer(tr("events per revolution"), a->eventsPerRev(), b->eventsPerRev());
    m_recorder.choice(tr("polarity"), a->polarity(), b->polarity());
}

void ModuleConfigDiff::measurements(const ZvAcqChannelConfig *a, const ZvAcqChannelConfig *b)
{
    // Matched by what they are (group type, which group of that type, place
    // in it), not by number: removing an earlier group renumbers the rest.
    const QList<ZvMeasConfig *> listA = a->measurements();
    const QList<ZvMeasConfig *> listB = b->measurements();
    // With a duplicate key in B, insert() keeps the last measurement. The earlier one is then
    // neither compared nor reported as present only in B, because its key ends up in `matched`.
    QHash<QString, const ZvMeasConfig *> byKeyB;
    for (const ZvMeasConfig *meas : listB)
        byKeyB.insert(ConfDiffNames::measurementKey(meas), meas);
    QSet<QString> matched;
    for (const ZvMeasConfig *meas : listA) {
        const QString key = ConfDiffNames::measurementKey(meas);
        // value() gives null for a key B lacks, which sends the measurement to the only-in-A
        // branch.
        if (const ZvMeasConfig *other = byKeyB.value(key)) {
            matched.insert(key);
            measurement(meas, other);
        } else {
            m_recorder.presence(tr("measurement"), ConfDiffNames::measurement(meas), QString());
        }
    }
    // B's measurements whose key matched none of A's are reported as present only in B.
    for (const ZvMeasConfig *meas : listB) {
        if (!matched.contains(ConfDiffNames::measurementKey(meas)))
            m_recorder.presence(tr("measurement"), QString(), ConfDiffNames::measurement(meas));
    }
}

void ModuleConfigDiff::measurement(const ZvMeasConfig *a, const ZvMeasConfig *b)
{
    ConfDiffRecorder::Scope scope(m_recorder, ConfDiffNames::measurement(a));
    // The unit comes from side A's measurement and labels the values of both sides.
    const QString unit = unitSymbol(a->unit());
    m_recorder.text(tr("name"), a->customName(), b->customName());
    m_recorder.choice(tr("parameter"), a->paramType(), b->paramType());
    m_recorder.number(tr("minimum"), a->minValue(), b->minValue(), unit);
    m_recorder.number(tr("maximum"), a->maxValue(), b->maxValue(), unit);
    m_recorder.number(tr("clamp value"), a->clampValue(), b->clampValue(), unit);
    // The change threshold is labelled in percent; the trip multiplier below carries no unit.
    m_recorder.number(tr("change threshold"), a->changeThreshold(), b->changeThreshold(),
                      Units::Relative::percentage());
    m_recorder.number(tr("trip multiplier"), a->tripMultiplier(), b->tripMultiplier());
    // The dB fields are compared only when A's measurement has a dB scale.
    if (a->hasDbScale()) {
        m_recorder.flag(tr("dB scale"), a->isDbEnabled(), b->isDbEnabled());
        m_recorder.number(tr("dB base"), a->dbBase(), b->dbBase(), unit);
    }
    filter(tr("High-pass filter"), a->highPass(), b->highPass());
    filter(tr("Low-pass filter"), a->lowPass(), b->lowPass());
    setpoint(tr("Alert setpoint"), a->alert(), b->alert(), unit);
    setpoint(tr("Danger setpoint"), a->danger(), b->danger(), unit);
}

void ModuleConfigDiff::filter(const QString &name, const ZvMeasFilterConfig *a, const ZvMeasFilterConfig *b)
{
    // A filter missing on either side records nothing, with no scope opened.
    if (!a || !b)
        return;
    ConfDiffRecorder::Scope scope(m_recorder, name);
    m_recorder.flag(tr("enabled"), a->isEnabled(), b->isEnabled());
    m_recorder.number(tr("frequency"), a->frequency(), b->frequency(), Units::Frequency::Hz());
}

void ModuleConfigDiff::setpoint(const QString &name, const ZvSetpointConfig *a, const ZvSetpointConfig *b,
                                const QString &unit)
{
    ConfDiffRecorder::Scope scope(m_recorder, name);
    m_recorder.choice(tr("condition"), a->condType(), b->condType());
    m_recorder.number(tr("upper level"), a->upper()->value(), b->upper()->value(), unit);
    m_recorder.number(tr("upper hysteresis"), a->upper()->hysteresis(), b->upper()->hysteresis(), unit);
    m_recorder.number(tr("under level"), a->under()->value(), b->under()->value(), unit);
    m_recorder.number(tr("under hysteresis"), a->under()->hysteresis(), b->under()->hysteresis(), unit);
}

void ModuleConfigDiff::event(const ZvEventConfig *a, const ZvEventConfig *b)
{
    ConfDiffRecorder::Scope scope(m_recorder, ConfDiffNames::event(a));
    m_recorder.flag(tr("enabled"), a->isEnabled(), b->isEnabled());
    m_recorder.text(tr("name"), a->customName(), b->customName());
    // One LogicSchemeDiff per event. It shares the recorder and both configurations so that
    // measurement references resolve on their own side.
    LogicSchemeDiff(m_recorder, m_a, m_b).compare(a->scheme(), b->scheme());
}

void ModuleConfigDiff::relays(const ZvDoutChannelType *kind)
{
    pairUp(m_recorder, m_a->dout()->channels(kind), m_b->dout()->channels(kind), tr("relay"),
           [this](const ZvDoutChannelConfig *a, const ZvDoutChannelConfig *b) { relay(a, b); },
           &ConfDiffNames::relay);
}

void ModuleConfigDiff::relay(const ZvDoutChannelConfig *a, const ZvDoutChannelConfig *b)
{
    ConfDiffRecorder::Scope scope(m_recorder, ConfDiffNames::relay(a));
    m_recorder.flag(tr("enabled"), a->isEnabled(), b->isEnabled());
    m_recorder.text(tr("name"), a->customName(), b->customName());
    m_recorder.choice(tr("normal state"), a->normalState(), b->normalState());
    // Passes "Normal" and "Alarm" as the texts for the two states instead of a plain flag.
    m_recorder.flag(tr("initial state"), a->initialState(), b->initialState(), tr("Normal"), tr("Alarm"));
    m_recorder.flag(tr("latching"), a->isLatching(), b->isLatching());
    m_recorder.integer(tr("delay"), a->delay(), b->delay(), Units::Time::ms()->symbol());
    // Events are compared by eventRefKey(), which takes no configuration, and are displayed by
    // names resolved in each side's own configuration.
    if (ConfDiffNames::eventRefKey(a->controlEvent()) != ConfDiffNames::eventRefKey(b->controlEvent())) {
        m_recorder.add(tr("control event"), ConfDiffNames::eventRef(a->controlEvent(), m_a),
                       ConfDiffNames::eventRef(b->controlEvent(), m_b));
    }
    if (ConfDiffNames::eventRefKey(a->resetEvent()) != ConfDiffNames::eventRefKey(b->resetEvent())) {
        m_recorder.add(tr("reset event"), ConfDiffNames::eventRef(a->resetEvent(), m_a),
                       ConfDiffNames::eventRef(b->resetEvent(), m_b));
    }
}

void ModuleConfigDiff::inputs()
{
    // Digital inputs carry only an enabled state and a name, so their comparison is written
    // inline.
    pairUp(
        m_recorder, m_a->din()->channels(), m_b->din()->channels(), tr("input"),
        [this](const ZvDinChannelConfig *a, const ZvDinChannelConfig *b) {
            ConfDiffRecorder::Scope scope(m_recorder, ConfDiffNames::input(a));
            m_recorder.flag(tr("enabled"), a->isEnabled(), b->isEnabled());
            m_recorder.text(tr("name"), a->customName(), b->customName());
        },
        &ConfDiffNames::input);
}
