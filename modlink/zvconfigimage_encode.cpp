/*
 * Encodes a module configuration into the record image. Each item becomes a fixed-length
 * little-endian Record, and Encoder frames it with a 4-byte type-and-length header and pads it to
 * a 4-byte boundary. encodeConfigImage walks the channels with their sensor, phase trigger,
 * measurements and setpoints, then the events with their schemes flattened by schemeElements, then
 * discrete inputs and low-power relays. It finishes with an End record. The shared XwError
 * suppresses all further output once one record fails.
 */
#include "modlink/zvconfigimage.h"

#include <QtEndian>
#include <cstring>

#include "modlink/zvconfigimagecodes.h"
#include "modlink/zverrors.h"
#include "xwmeas/zvacqchannelconfig.h"
#include "xwmeas/zvacqchannelphasetrigconfig.h"
#include "xwmeas/zvacqconfig.h"
#include "xwmeas/zvacqsensorconfig.h"
#include "xwmeas/zvacqsensortype.h"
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
#include "xwmeas/zvlogicscheme.h"
#include "xwmeas/zvmeasconfig.h"
#include "xwmeas/zvmeasfilterconfig.h"
#include "xwmeas/zvmeasgroupconfig.h"
#include "xwmeas/zvmoduleconfig.h"
#include "xwmeas/zvsetpointconfig.h"

using namespace XwMeas;

namespace {

// One record's data, written field by field at fixed offsets.
class Record
{
public:
    // Starts zero-filled, so every field not written stays 0. The offsets used by the encoders
    // below all lie within their fixed lengths.
    explicit Record(int length) : m_data(length, '\0') {}
    Record &u8(int at, quint8 v)
    {
        m_data[at] = char(v);
        return *this;
    }
    Record &u16(int at, quint16 v)
    {
        qToLittleEndian(v, m_data.data() + at);
        return *this;
    }
    Record &u32(int at, quint32 v)
    {
        qToLittleEndian(v, m_data.data() + at);
        return *this;
    }
    // Narrows the value to single precision and stores its bit pattern, copied with memcpy, as a
    // little-endian 32-bit word.
    Record &f32(int at, double v)
    {
        const float f = float(v);
        quint32 bits;
        std::memcpy(&bits, &f, sizeof bits);
        return u32(at, bits);
    }
    // Stores the full double's bit pattern little-endian.
    Record &f64(int at, double v)
    {
        quint64 bits;
        std::memcpy(&bits, &v, sizeof bits);
        qToLittleEndian(bits, m_data.data() + at);
        return *this;
    }
    QByteArray &data() { return m_data; }

private:
    QByteArray m_data;
};

class Encoder
{
public:
    Encoder(QByteArray &image, XwError &err) : m_image(image), m_err(err) {}

    void put(quint16 type, const QByteArray &data)
    {
        if (m_err.isError())
            return;
        // A record's length is a 16-bit field, so data over 65535 bytes fails and nothing is
        // appended.
        if (data.size() > 0xFFFF) {
            m_err = ZvErrors::protocolError(ZvErrors::ConfigItemTooLarge);
            return;
        }
        char header[4];
        qToLittleEndian(type, header);
        qToLittleEndian(quint16(data.size()), header + 2);
        m_image.append(header, 4);
        m_image.append(data);
        // Pads the data to a multiple of 4. With 5 data bytes, (4 - 1) % 4 = 3 zero bytes follow;
        // with 8 data bytes, none do.
        m_image.append((4 - data.size() % 4) % 4, '\0');
    }
    void put(quint16 type, Record &record) { put(type, record.data()); }

    // Name records: two 16-bit words, then the UTF-8 text.
    void putName(quint16 type, int first, int second, const QString &name)
    {
        // An empty name writes no record at all.
        if (name.isEmpty())
            return;
        Record r(ZvConfigImage::NamePrefixLength);
        r.u16(0, quint16(first)).u16(2, quint16(second));
        r.data().append(name.toUtf8());
        put(type, r);
    }

    bool failed() const { return m_err.isError(); }

private:
    QByteArray &m_image;
    XwError &m_err;
};

quint8 refFlags(const ZvConfigRef *ref)
{
    // Bit 0 is set when the reference is valid, and bit 1 when it names a device id.
    return quint8((ref->isValid() ? 1 : 0) | (ref->deviceId().isEmpty() ? 0 : 2));
}

void encodeSensor(Encoder &enc, const ZvAcqChannelConfig *ch)
{
    const ZvAcqSensorConfig *s = ch->sensor();
    if (!s)
        return;
    const ZvAcqSensorType *type = s->sensorType();
    const ZvAcqSensorConType *con = s->conType();
    // A check counts as on when the type shows it for this connection and it is either not
    // switchable or switched on.
    const bool shortOn = type->isShortCheckShown(con)
        && (!type->isShortCheckSwitchable(con) || s->shortCheck()->isEnabled());
    const bool openOn = type->isOpenCheckShown(con)
        && (!type->isOpenCheckSwitchable(con) || s->openCheck()->isEnabled());
    // Only the accelerometer type gets the non-unit factors at offsets 20 and 24.
    const bool accel = type == ZvAcqSensorTypes::accel();
    Record r(ZvConfigImage::SensorLength);
    r.u16(0, quint16(ch->number()))
        .u16(2, quint16(ZvConfigImageCodes::sensorTypeCode(type)))
        .u16(4, quint16(ZvConfigImageCodes::conTypeCode(con)))
        .u16(6, quint16((shortOn ? 1 : 0) | (openOn ? 2 : 0)))
        .u16(8, 1)
        .f32(12, s->scaleFactor())
        .f32(16, s->offset())
        .f32(20, accel ? 1000.0 : 1.0)
        .f32(24, accel ? 9.80665 : 1.0)
        .f32(56, s->validMin())
        .f32(60, s->validMax())
        .f32(64, s->shortCheck()->value())
        .f32(68, s->openCheck()->value());
    enc.put(ZvConfigImage::Sensor, r);
}

void encodeFilter(Record &r, int at, const ZvMeasFilterConfig *filter)
{
    if (!filter)
        return; // flags and frequency stay 0
    // A filter that cannot be switched counts as on.
    const bool on = !filter->isSwitchable() || filter->isEnabled();
    r.u32(at, on ? 1 : 0).f32(at + 4, filter->frequency());
}

void encodeMeasurement(Encoder &enc, const ZvAcqChannelConfig *ch, const ZvMeasConfig *m)
{
    Record r(ZvConfigImage::MeasurementLength);
    // Bytes 6–7, 40–55, 64–71 and 80–87 are never written, so they stay zero.
    r.u16(0, quint16(ch->number()))
        .u16(2, quint16(m->number()))
        .u16(4, quint16(ZvConfigImageCodes::measTypeCode(m->type())))
        .u16(8, m->isDbEnabled() ? 2 : 0)
        .u16(10, quint16(ZvConfigImageCodes::paramTypeCode(m->paramType())))
        .f32(12, m->minValue())
        .f32(16, m->maxValue())
        .f32(20, m->clampValue())
        .f64(24, m->dbBase())
        .f32(32, m->changeThreshold())
        .f32(36, m->tripMultiplier());
    encodeFilter(r, 56, m->highPass());
    encodeFilter(r, 72, m->lowPass());
    enc.put(ZvConfigImage::Measurement, r);
    enc.putName(ZvConfigImage::MeasurementName, ch->number(), m->number(), m->customName());
    // Writes the setpoint records numbered 1 and 2 for every measurement.
    for (int index = 0; index < 2; ++index) {
        const ZvSetpointConfig *sp = m->setpoint(index);
        Record s(ZvConfigImage::SetpointLength);
        s.u16(0, quint16(ch->number()))
            .u16(2, quint16(m->number()))
            .u16(4, quint16(index + 1))
            .u16(6, quint16(ZvConfigImageCodes::conditionCode(sp->condType())))
            .f32(8, sp->upper()->value())
            .f32(12, sp->upper()->hysteresis())
            .f32(16, sp->under()->value())
            .f32(20, sp->under()->hysteresis());
        enc.put(ZvConfigImage::Setpoint, s);
    }
}

void encodeChannel(Encoder &enc, const ZvAcqChannelConfig *ch)
{
    Record r(ZvConfigImage::AcqChannelLength);
    r.u16(0, quint16(ch->number()))
        .u16(2, ch->isEnabled() ? 1 : 0)
        .u16(4, quint16(ZvConfigImageCodes::channelTypeCode(ch->type())));
    enc.put(ZvConfigImage::AcqChannel, r);
    enc.putName(ZvConfigImage::AcqChannelName, ch->number(), 0, ch->customName());
    encodeSensor(enc, ch);
    if (const ZvAcqChannelPhaseTrigConfig *pt = ch->phaseTrig()) {
        Record p(ZvConfigImage::PhaseTriggerLength);
        p.u16(0, quint16(ch->number()))
            .u16(2, quint16(ZvConfigImageCodes::polarityCode(pt->polarity())))
            .u32(4, quint32(pt->eventsPerRev()))
            .f32(8, pt->threshold()->value())
            .f32(12, pt->threshold()->hysteresis());
        enc.put(ZvConfigImage::PhaseTrigger, p);
    }
    // A disabled channel still writes its channel, name, sensor and phase-trigger records, but no
    // measurements.
    if (!ch->isEnabled())
        return;
    for (const ZvMeasGroupConfig *group : ch->groups()) {
        for (const ZvMeasConfig *m : group->measurements())
            encodeMeasurement(enc, ch, m);
    }
}

void appendElement(QByteArray &out, const ZvLogicElementConfig *element)
{
    char e[ZvConfigImage::LogicElementLength] = {};
    // A null element, an unconnected input, gets logicCode(nullptr) here and zeros everywhere
    // else.
    e[0] = char(ZvConfigImageCodes::logicCode(element));
    if (auto *cond = qobject_cast<const ZvLogicElementConfigMeasCond *>(element)) {
        const ZvConfigRefMeas *ref = cond->measRef();
        // Bit 0 is always set; bit 1 is set when the reference names a device.
        e[2] = char(1 | (ref->deviceId().isEmpty() ? 0 : 2));
        e[4] = char(quint8(ref->channel()));
        e[5] = char(quint8(ref->measNum()));
        qToLittleEndian(quint16(ZvConfigImageCodes::measTypeCode(ref->measType())), e + 6);
    }
    out.append(e, sizeof e);
}

// Post-order, inputs in index order, an unconnected input as one empty
// element. Iterative: the depth of a scheme is the user's to choose.
QByteArray schemeElements(const ZvLogicScheme *scheme, int &count)
{
    QByteArray out;
    count = 0;
    // A scheme without a base element encodes as a single empty element.
    if (!scheme->baseElement()) {
        appendElement(out, nullptr);
        count = 1;
        return out;
    }
    struct Frame
    {
        const ZvLogicElementConfig *element;
        int next;
    };
    // Example: base element AND with inputs [A, unconnected] emits A, then an empty element, then
    // AND, giving count 3.
    QList<Frame> stack{{scheme->baseElement(), 0}};
    while (!stack.isEmpty()) {
        Frame &top = stack.last();
        if (top.next < top.element->inputs().size()) {
            // next is advanced before append, and top is not touched afterwards, because append
            // may move the list's storage.
            const ZvLogicElementConfig *input = top.element->input(top.next++);
            if (input) {
                stack.append({input, 0});
            } else {
                appendElement(out, nullptr);
                ++count;
            }
            continue;
        }
        appendElement(out, top.element);
        ++count;
        stack.removeLast();
    }
    return out;
}

void encodeEvent(Encoder &enc, const ZvEventConfig *event, int number)
{
    int count = 0;
    const QByteArray elements = schemeElements(event->scheme(), count);
    Record r(ZvConfigImage::EventHeaderLength);
    r.u16(0, quint16(number))
        .u16(2, quint16((event->isEnabled() ? 1 : 0) | (count < 512 ? 2 : 0)))
        .u16(6, quint16(count));
    // The data is 8 + 8 × count bytes: 8190 elements give 65528 and fit, while 8191 give 65536 and
    // make put fail.
    r.data().append(elements);
    enc.put(ZvConfigImage::Event, r); // a count beyond 16 bits cannot fit the length either
    // Events are numbered by their position in the list.
    enc.putName(ZvConfigImage::EventName, number, 0, event->customName());
}

void encodeRelay(Encoder &enc, const ZvDoutChannelConfig *relay)
{
    const int kind = ZvConfigImageCodes::relayKindCode(relay->kind());
    const ZvConfigRefEvent *ctl = relay->controlEvent();
    const ZvConfigRefEvent *rst = relay->resetEvent();
    // The flag bits are: 1 enabled, 2 normally energized, 4 initial state, 8 latching.
    const quint32 flags = (relay->isEnabled() ? 1 : 0)
        | (relay->normalState() == ZvDoutNormalOpStates::normEnergized() ? 2 : 0)
        | (relay->initialState() ? 4 : 0) | (relay->isLatching() ? 8 : 0);
    Record r(ZvConfigImage::RelayLength);
    r.u16(0, quint16(relay->number()))
        .u16(2, quint16(kind))
        .u32(4, flags)
        .u32(8, quint32(relay->delay()))
        .u8(12, ctl->isValid() ? refFlags(ctl) : 0)
        .u16(14, ctl->isValid() ? quint16(ctl->eventNum()) : 0)
        .u8(16, rst->isValid() ? refFlags(rst) : 0)
        .u16(18, quint16(rst->eventNum()));
    enc.put(ZvConfigImage::Relay, r);
    // The kind is the second word, which tells apart the names of relays of different kinds that
    // share a number.
    enc.putName(ZvConfigImage::RelayName, relay->number(), kind, relay->customName());
}

} // namespace

void encodeConfigImage(const ZvModuleConfig &cfg, QByteArray &image, XwError &err)
{
    if (err.isError())
        return;
    const ZvConfig *zv = cfg.zvConfig();
    Encoder enc(image, err);
    for (const ZvAcqChannelConfig *ch : zv->acq()->channels()) {
        // Later loops need no such check, because put and putName do nothing once err holds an
        // error.
        if (enc.failed())
            return;
        encodeChannel(enc, ch);
    }
    const QList<ZvEventConfig *> &events = zv->events()->events();
    for (int i = 0; i < events.size() && !enc.failed(); ++i)
        encodeEvent(enc, events.at(i), i);
    for (const ZvDinChannelConfig *in : zv->din()->channels()) {
        Record r(ZvConfigImage::DiscreteInputLength);
        r.u16(0, quint16(in->number())).u16(2, in->isEnabled() ? 1 : 0);
        enc.put(ZvConfigImage::DiscreteInput, r);
        enc.putName(ZvConfigImage::DiscreteInputName, in->number(), 0, in->customName());
    }
    // The modules switch only their low-power relays from the image.
    for (const ZvDoutChannelConfig *relay : zv->dout()->lowPower())
        encodeRelay(enc, relay);
    // The End record is a bare 4-byte header with length 0 and no padding.
    enc.put(ZvConfigImage::End, QByteArray());
}
