/*
 * Reads a configuration image into the module's model, overwriting the objects it finds there.
 * parseConfigImage walks the image as a run of records, each a little-endian 16-bit type and
 * 16-bit length followed by data padded to four bytes. Each record is handed to Parser, whose
 * handlers check the length, look up the channel, measurement, event, input or relay by number and
 * write the fields into it. A record whose target is not found is dropped without error. Parser
 * shares the caller's error with the loop, so a handler that sets it halts the walk before the
 * next record. Order matters: an acquisition channel record clears the channel's groups, so its
 * measurement records must come after it, and setpoint and name records find only measurements
 * already built.
 */
#include "modlink/zvconfigimage.h"

#include <QtEndian>
#include <cstring>
#include <limits>

#include "modlink/zvconfigimagecodes.h"
#include "modlink/zverrors.h"
#include "xwmeas/zvacqchannelconfig.h"
#include "xwmeas/zvacqchannelphasetrigconfig.h"
#include "xwmeas/zvacqchanneltype.h"
#include "xwmeas/zvacqconfig.h"
#include "xwmeas/zvacqsensorconfig.h"
#include "xwmeas/zvconfig.h"
#include "xwmeas/zvconfighystval.h"
#include "xwmeas/zvconfigoptionalval.h"
#include "xwmeas/zvconfigrefevent.h"
#include "xwmeas/zvconfigrefmeas.h"
#include "xwmeas/zvdinchannelconfig.h"
#include "xwmeas/zvdinconfig.h"
#include "xwmeas/zvdoutchannelconfig.h"
#include "xwmeas/zvdoutconfig.h"
#include "xwmeas/zvdoutnormalopstate.h"
#include "xwmeas/zveventconfig.h"
#include "xwmeas/zveventsconfig.h"
#include "xwmeas/zvlogicelementconfigmeascond.h"
#include "xwmeas/zvlogicelementtype.h"
#include "xwmeas/zvlogicscheme.h"
#include "xwmeas/zvmeasconfig.h"
#include "xwmeas/zvmeasfilterconfig.h"
#include "xwmeas/zvmeasgroupconfig.h"
#include "xwmeas/zvmeasgrouptype.h"
#include "xwmeas/zvmoduleconfig.h"
#include "xwmeas/zvsetpointconfig.h"

using namespace XwMeas;

namespace {

// The data of one record. Handlers check the length first, so the fixed
// offsets they read are inside it.
class RecordView
{
public:
    // Holds only a pointer into the image, so the image must outlive the view; all reads are
    // little-endian at byte offsets from the start of the record's data.
    RecordView(const char *data, int length) : m_data(data), m_length(length) {}
    int length() const { return m_length; }
    quint8 u8(int at) const { return quint8(m_data[at]); }
    quint16 u16(int at) const { return qFromLittleEndian<quint16>(m_data + at); }
    quint32 u32(int at) const { return qFromLittleEndian<quint32>(m_data + at); }
    // Reinterprets the four bytes as an IEEE single and widens it to double, so every float value
    // is read exactly.
    double f32(int at) const
    {
        const quint32 bits = u32(at);
        float f;
        std::memcpy(&f, &bits, sizeof f);
        return f;
    }
    double f64(int at) const
    {
        const quint64 bits = qFromLittleEndian<quint64>(m_data + at);
        double d;
        std::memcpy(&d, &bits, sizeof d);
        return d;
    }
    // Decodes as UTF-8 from the given offset to the record's stated length, so the padding bytes
    // after it are not included.
    QString text(int from) const { return QString::fromUtf8(m_data + from, m_length - from); }

private:
    const char *m_data;
    int m_length;
};

// Writes records into the ZvConfig of one module, reporting into the caller's error; the lookup
// helpers return null for numbers the model lacks.
class Parser
{
public:
    Parser(ZvModuleConfig &cfg, XwError &err) : m_zv(cfg.zvConfig()), m_err(err) {}

    void record(quint16 type, const RecordView &r);

private:
    // The error is assigned, not added to, and the caller's loop checks it before each record, so
    // one short record ends the parse.
    bool need(const RecordView &r, int length)
    {
        if (r.length() >= length)
            return true;
        m_err = ZvErrors::protocolError(ZvErrors::InvalidConfigBlockSize);
        return false;
    }
    // value() yields null for a number with no channel, which every handler tests before use.
    ZvAcqChannelConfig *channel(int number) const { return m_zv->acq()->channels().value(number); }
    ZvMeasConfig *meas(int channelNumber, int number) const
    {
        const ZvAcqChannelConfig *ch = channel(channelNumber);
        return ch ? ch->measByNumber(number) : nullptr;
    }
    ZvEventConfig *event(int number) const
    {
        // Linear search by event number; the first event with a matching number wins.
        for (ZvEventConfig *e : m_zv->events()->events()) {
            if (e->number() == number)
                return e;
        }
        return nullptr;
    }

    void acqChannel(const RecordView &r);
    void sensor(const RecordView &r);
    void phaseTrigger(const RecordView &r);
    void measurement(const RecordView &r);
    void setpoint(const RecordView &r);
    void eventRecord(const RecordView &r);
    void relay(const RecordView &r);
    void name(quint16 type, const RecordView &r);

    ZvConfig *m_zv;
    XwError &m_err;
};

// The discrete input record is handled inline: u16 at 0 is the input number and bit 0 of u16 at 2
// enables it.
void Parser::record(quint16 type, const RecordView &r)
{
    switch (type) {
    case ZvConfigImage::AcqChannel:
        return acqChannel(r);
    case ZvConfigImage::Sensor:
        return sensor(r);
    case ZvConfigImage::PhaseTrigger:
        return phaseTrigger(r);
    case ZvConfigImage::Measurement:
        return measurement(r);
    case ZvConfigImage::Setpoint:
        return setpoint(r);
    case ZvConfigImage::Event:
        return eventRecord(r);
    case ZvConfigImage::DiscreteInput:
        if (need(r, ZvConfigImage::DiscreteInputLength)) {
            if (ZvDinChannelConfig *in = m_zv->din()->channel(r.u16(0)))
                in->setEnabled(r.u16(2) & 1);
        }
        return;
    case ZvConfigImage::Relay:
        return relay(r);
    case ZvConfigImage::AcqChannelName:
    case ZvConfigImage::MeasurementName:
    case ZvConfigImage::EventName:
    case ZvConfigImage::DiscreteInputName:
    case ZvConfigImage::RelayName:
        return name(type, r);
    default:
        return; // unknown records are skipped
    }
}

// Layout: u16 at 0 channel number, bit 0 of u16 at 2 enabled, u16 at 4 channel type code, which
// decodes to the unknown type when not listed.
void Parser::acqChannel(const RecordView &r)
{
    if (!need(r, ZvConfigImage::AcqChannelLength))
        return;
    ZvAcqChannelConfig *ch = channel(r.u16(0));
    if (!ch)
        return;
    ch->setEnabled(r.u16(2) & 1);
    ch->setType(ZvConfigImageCodes::channelType(r.u16(4)));
    // The measurement records that follow rebuild the groups.
    while (!ch->groups().isEmpty())
        ch->removeGroup(int(ch->groups().size() - 1));
}

// A connection code not in the table leaves the connection type as it was; scale factor and offset
// are applied only when u16 at 8 equals 1. Flags at 6 enable the checks: bit 0 the short check
// with its value at 64, bit 1 the open check with its value at 68.
void Parser::sensor(const RecordView &r)
{
    if (!need(r, ZvConfigImage::SensorLength))
        return;
    const ZvAcqChannelConfig *ch = channel(r.u16(0));
    ZvAcqSensorConfig *s = ch ? ch->sensor() : nullptr;
    if (!s)
        return;
    if (const ZvAcqSensorConType *con = ZvConfigImageCodes::conType(r.u16(4)))
        s->setConType(con);
    if (r.u16(8) == 1) {
        s->setScaleFactor(r.f32(12));
        s->setOffset(r.f32(16));
    }
    s->setValidMax(r.f32(60));
    s->setValidMin(r.f32(56));
    const quint16 flags = r.u16(6);
    s->shortCheck()->setEnabled(flags & 1);
    s->shortCheck()->setValue(r.f32(64));
    s->openCheck()->setEnabled(flags & 2);
    s->openCheck()->setValue(r.f32(68));
}

// Events per revolution is u32 at 4; a value of 0x80000000 is stored as 2147483647. An unknown
// polarity code at 2 leaves the polarity unchanged.
void Parser::phaseTrigger(const RecordView &r)
{
    if (!need(r, ZvConfigImage::PhaseTriggerLength))
        return;
    const ZvAcqChannelConfig *ch = channel(r.u16(0));
    ZvAcqChannelPhaseTrigConfig *pt = ch ? ch->phaseTrig() : nullptr;
    if (!pt)
        return;
    // The model counts in int; a count past its range is no count a module uses.
    pt->setEventsPerRev(int(qMin<quint32>(r.u32(4), quint32(std::numeric_limits<int>::max()))));
    pt->threshold()->setValue(r.f32(8));
    pt->threshold()->setHysteresis(r.f32(12));
    if (const ZvAcqChannelPhaseTrigPolarity *p = ZvConfigImageCodes::polarity(r.u16(2)))
        pt->setPolarity(p);
}

// When the channel has no measurement with this number, the first allowed group type that lists
// the decoded type is added and the lookup retried. If there is still no measurement, or its type
// differs from the record's, the record fails with MeasTypesMismatch, which ends the parse. The
// parameter type is replaced only if the measurement has one and the code at 10 is nonzero and
// known. The dB base (f64 at 24) and bit 1 of the flags at 8 apply only to dB-scaled measurements;
// each filter's enable is bit 0 of a u32 followed by its frequency.
void Parser::measurement(const RecordView &r)
{
    if (!need(r, ZvConfigImage::MeasurementLength))
        return;
    ZvAcqChannelConfig *ch = channel(r.u16(0));
    if (!ch)
        return;
    const int number = r.u16(2);
    const ZvMeasType *type = ZvConfigImageCodes::measType(r.u16(4));
    ZvMeasConfig *m = ch->measByNumber(number);
    if (!m) {
        for (const ZvMeasGroupType *groupType : ch->allowedGroupTypes()) {
            if (groupType->measTypes().contains(type)) {
                ch->addGroup(groupType);
                m = ch->measByNumber(number);
                break;
            }
        }
    }
    if (!m || m->type() != type) {
        m_err = ZvErrors::protocolError(ZvErrors::MeasTypesMismatch);
        return;
    }
    const int paramCode = r.u16(10);
    if (m->paramType() && paramCode != 0) {
        if (const ZvMeasParameterType *p = ZvConfigImageCodes::paramType(paramCode))
            m->setParamType(p);
    }
    m->setMinValue(r.f32(12));
    m->setMaxValue(r.f32(16));
    m->setClampValue(r.f32(20));
    if (m->hasDbScale()) {
        m->setDbBase(r.f64(24));
        m->setDbEnabled(r.u16(8) & 2);
    }
    m->setChangeThreshold(r.f32(32));
    m->setTripMultiplier(r.f32(36));
    if (ZvMeasFilterConfig *hp = m->highPass()) {
        hp->setEnabled(r.u32(56) & 1);
        hp->setFrequency(r.f32(60));
    }
    if (ZvMeasFilterConfig *lp = m->lowPass()) {
        lp->setEnabled(r.u32(72) & 1);
        lp->setFrequency(r.f32(76));
    }
}

// The setpoint index on the wire is 1 or 2 and maps to model index 0 or 1; any other index drops
// the record. An unknown condition code decodes to disabled.
void Parser::setpoint(const RecordView &r)
{
    if (!need(r, ZvConfigImage::SetpointLength))
        return;
    ZvMeasConfig *m = meas(r.u16(0), r.u16(2));
    const int index = r.u16(4);
    if (!m || (index != 1 && index != 2))
        return;
    ZvSetpointConfig *sp = m->setpoint(index - 1);
    sp->setCondType(ZvConfigImageCodes::condition(r.u16(6)));
    sp->upper()->setValue(r.f32(8));
    sp->upper()->setHysteresis(r.f32(12));
    sp->under()->setValue(r.f32(16));
    sp->under()->setHysteresis(r.f32(20));
}

// u16 at 6 counts the logic elements that follow the header; the second length check covers them
// all, so with 3 elements the record must hold the header plus three element lengths. An existing
// event loses its base element before the tree is rebuilt; a missing one is added with the
// record's number.
void Parser::eventRecord(const RecordView &r)
{
    if (!need(r, ZvConfigImage::EventHeaderLength))
        return;
    const int count = r.u16(6);
    if (!need(r, ZvConfigImage::EventHeaderLength + ZvConfigImage::LogicElementLength * count))
        return;
    const int number = r.u16(0);
    ZvEventConfig *event = this->event(number);
    if (event) {
        if (ZvLogicElementConfig *base = event->scheme()->baseElement())
            event->scheme()->removeElement(base);
    } else {
        event = m_zv->events()->addEvent();
        event->setNumber(number);
    }
    event->setEnabled(r.u16(2) & 1);

    // The elements were written in post-order: walking them backwards
    // meets each element before its inputs, last input first. The stack
    // holds the parents above the current one with the input each was
    // placed at, so stepping up costs no search of the tree.
    ZvLogicScheme *scheme = event->scheme();
    struct Place
    {
        ZvLogicElementConfig *parent;
        int input;
    };
    QList<Place> above;
    ZvLogicElementConfig *parent = nullptr;
    int input = 0;
    // Example for AND(A, B), written A, B, AND: AND goes in at the base and becomes parent with
    // input 1; B fills input 1 and input drops to 0; A fills input 0, input drops to -1, and the
    // pop restores the null parent so the walk ends. An unknown code or a failed insert is skipped
    // with parent and input as they were.
    for (int i = count - 1; i >= 0; --i) {
        const int at = ZvConfigImage::EventHeaderLength + ZvConfigImage::LogicElementLength * i;
        const int code = r.u8(at);
        const ZvLogicElementType *type = ZvConfigImageCodes::logicType(code);
        if (!type)
            continue;
        ZvLogicElementConfig *element =
            parent ? scheme->insertAtInput(parent, input, type) : scheme->insertAtBase(type);
        if (!element)
            continue;
        // Element layout: u8 code at 0, bit 0 of u8 at 2 valid, u8 channel at 4, u8 measurement
        // number at 5, u16 measurement type code at 6.
        if (auto *cond = qobject_cast<ZvLogicElementConfigMeasCond *>(element)) {
            cond->setCondType(ZvConfigImageCodes::logicCondition(code));
            ZvConfigRefMeas *ref = cond->measRef();
            ref->setValid(r.u8(at + 2) & 1);
            ref->setChannel(r.u8(at + 4));
            ref->setMeasNum(r.u8(at + 5));
            ref->setMeasType(ZvConfigImageCodes::measType(r.u16(at + 6)));
        }
        // An element with inputs becomes the parent, starting at its last input because the
        // backward walk meets the last input first.
        if (!element->inputs().isEmpty()) {
            above.append({parent, input});
            parent = element;
            input = int(element->inputs().size()) - 1;
            continue;
        }
        // A leaf filled the current input, so step to the one before it; a parent whose inputs are
        // all filled is left for the place saved above it.
        --input;
        while (input < 0 && parent) {
            if (above.isEmpty()) { // the base has been passed
                parent = nullptr;
                break;
            }
            const Place up = above.takeLast();
            parent = up.parent;
            input = up.input - 1;
        }
    }
}

// Layout: u16 at 0 number, u16 at 2 relay kind code, u32 flags at 4 (bit 0 enabled, bit 1 normally
// energized, bit 2 initial state, bit 3 latching), u32 delay at 8 clamped to int, then the control
// event (valid bit at 12, number at 14) and the reset event (16 and 18).
void Parser::relay(const RecordView &r)
{
    if (!need(r, ZvConfigImage::RelayLength))
        return;
    ZvDoutChannelConfig *relay =
        m_zv->dout()->channel(ZvConfigImageCodes::relayKind(r.u16(2)), r.u16(0));
    if (!relay)
        return;
    const quint32 flags = r.u32(4);
    relay->setEnabled(flags & 1);
    relay->setNormalState((flags & 2) ? ZvDoutNormalOpStates::normEnergized()
                                      : ZvDoutNormalOpStates::normDeEnergized());
    relay->setInitialState(flags & 4);
    relay->setLatching(flags & 8);
    relay->setDelay(int(qMin<quint32>(r.u32(8), quint32(std::numeric_limits<int>::max()))));
    relay->controlEvent()->setEventNum(r.u16(14));
    relay->controlEvent()->setValid(r.u8(12) & 1);
    relay->resetEvent()->setEventNum(r.u16(18));
    relay->resetEvent()->setValid(r.u8(16) & 1);
}

// u16 at 0 is the target number; u16 at 2 is the measurement number for measurement names and the
// relay kind code for relay names. The text runs from the end of the prefix to the end of the
// record.
void Parser::name(quint16 type, const RecordView &r)
{
    if (!need(r, ZvConfigImage::NamePrefixLength))
        return;
    const int number = r.u16(0);
    const QString text = r.text(ZvConfigImage::NamePrefixLength);
    switch (type) {
    case ZvConfigImage::AcqChannelName:
        if (ZvAcqChannelConfig *ch = channel(number))
            ch->setCustomName(text);
        break;
    case ZvConfigImage::MeasurementName:
        if (ZvMeasConfig *m = meas(number, r.u16(2)))
            m->setCustomName(text);
        break;
    case ZvConfigImage::EventName:
        if (ZvEventConfig *e = event(number))
            e->setCustomName(text);
        break;
    case ZvConfigImage::DiscreteInputName:
        if (ZvDinChannelConfig *in = m_zv->din()->channel(number))
            in->setCustomName(text);
        break;
    case ZvConfigImage::RelayName:
        if (ZvDoutChannelConfig *relay = m_zv->dout()->channel(ZvConfigImageCodes::relayKind(r.u16(2)), number))
            relay->setCustomName(text);
        break;
    }
}

} // namespace

// Does nothing if err already holds an error or the module has no ZvConfig.
void parseConfigImage(const QByteArray &image, ZvModuleConfig &cfg, XwError &err)
{
    if (err.isError() || !cfg.zvConfig())
        return;
    Parser parser(cfg, err);
    const qsizetype size = image.size();
    qsizetype offset = 0;
    // A record needs its header and at least one more byte to be worth reading.
    while (err.isSuccess() && size - offset >= 5) {
        const quint16 type = qFromLittleEndian<quint16>(image.constData() + offset);
        const int length = qFromLittleEndian<quint16>(image.constData() + offset + 2);
        // Rounds the data length up to four bytes and adds the 4-byte header: a length of 5 spans
        // 12 bytes, a length of 0 spans 4.
        const qsizetype span = 4 + ((qsizetype(length) + 3) & ~qsizetype(3));
        // The end record stops the walk before its span is checked.
        if (type == ZvConfigImage::End)
            break;
        // A record running past the image stops the walk without setting an error.
        if (span > size - offset)
            break; // a record cut short: nothing more can be trusted
        parser.record(type, RecordView(image.constData() + offset + 4, length));
        offset += span;
    }
}
