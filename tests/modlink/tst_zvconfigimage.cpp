// The operational configuration image: records, order, the scheme walk and
// its backward rebuild, hostile images, and the size a module may declare.
#include <QtEndian>
#include <QtTest>

#include "modlink/zvconfigimage.h"
#include "modlink/zverrors.h"
#include "modlink/zvmodbusconnection.h"
#include "tests/modlink/zvconfigimagefixture.h"
#include "tests/modlink/zvsimprocess.h"
#include "xwmeas/zvacqsensorconfig.h"
#include "xwmeas/zvconfighystval.h"
#include "xwmeas/zvmeasgroupconfig.h"
#include "xwmeas/zvmeasgrouptypesingle.h"
#include "xwmeas/zvmeastype.h"
#include "xwmeas/zvmoduletypeinfo.h"
#include "xwmeas/zvsetpointconditiontype.h"
#include "xwmeas/zvsetpointconfig.h"

using namespace XwMeas;
using namespace ZvImageFixture;

namespace {

// One record as the helpers below see it: its type and its payload, with the 4-byte header and the
// zero padding stripped off.
struct Rec
{
    quint16 type;
    QByteArray data;
};

// Splits a well-formed image, checking the framing on the way.
QList<Rec> records(const QByteArray &image)
{
    // Each record is a little-endian u16 type and a u16 payload length, then the payload padded
    // with zeros to a multiple of 4. The loop stops once fewer than 4 bytes remain, so a short
    // tail shows up only through the boundary warning.
    QList<Rec> out;
    qsizetype at = 0;
    while (at + 4 <= image.size()) {
        const quint16 type = qFromLittleEndian<quint16>(image.constData() + at);
        const quint16 len = qFromLittleEndian<quint16>(image.constData() + at + 2);
        out.append({type, image.mid(at + 4, len)});
        // Rounds the length up to a multiple of 4: a length of 7 gives (7+3)&~3 = 8, so one pad
        // byte follows and the next header starts 12 bytes on.
        const qsizetype padded = (len + 3) & ~3;
        for (qsizetype i = len; i < padded; ++i) {
            if (image.at(at + 4 + i) != 0)
                qWarning("non-zero padding");
        }
        at += 4 + padded;
    }
    if (at != image.size())
        qWarning("image does not end on a record boundary");
    return out;
}

QList<quint16> types(const QList<Rec> &recs)
{
    QList<quint16> out;
    for (const Rec &r : recs)
        out.append(r.type);
    return out;
}

// A failed encode only warns and still returns whatever was produced. Tests that need the error
// code call encodeConfigImage directly.
QByteArray encode(const ZvModuleConfig &cfg)
{
    QByteArray image;
    XwError err;
    encodeConfigImage(cfg, image, err);
    if (err.isError())
        qWarning("encode: %s", qPrintable(err.text()));
    return image;
}

// Builds a record with the same framing that records() checks. The padding is (4 - size % 4) % 4
// zero bytes: a 5-byte payload gets 3 and an 8-byte payload gets none.
QByteArray rec(quint16 type, const QByteArray &data)
{
    QByteArray out(4, '\0');
    qToLittleEndian(type, out.data());
    qToLittleEndian(quint16(data.size()), out.data() + 2);
    out += data;
    out.append((4 - data.size() % 4) % 4, '\0');
    return out;
}

// Packs each value as 2 little-endian bytes, so {1, 1, 1} becomes 01 00 01 00 01 00.
QByteArray u16s(std::initializer_list<quint16> values)
{
    QByteArray out;
    for (quint16 v : values) {
        char raw[2];
        qToLittleEndian(v, raw);
        out.append(raw, 2);
    }
    return out;
}

// An 8-byte scheme element with the code in byte 0. Only codes 1 to 4 get a reference: byte 2 is
// set to 1, the channel goes in byte 4, the measurement in byte 5 and the measurement type in
// bytes 6-7. These are the codes that read back as conditions in the schemes rows.
QByteArray element(quint8 code, quint8 channel = 0, quint8 meas = 0, quint16 measType = 0)
{
    QByteArray e(8, '\0');
    e[0] = char(code);
    if (code >= 1 && code <= 4) {
        e[2] = 1;
        e[4] = char(channel);
        e[5] = char(meas);
        qToLittleEndian(measType, e.data() + 6);
    }
    return e;
}

// The event header is four u16 values: the event number, 3, 0 and the element count. Passing
// declared lets a row claim a count that differs from the elements actually appended.
QByteArray eventRecord(quint16 number, const QList<QByteArray> &elements, int declared = -1)
{
    QByteArray data = u16s({number, 3, 0, quint16(declared >= 0 ? declared : elements.size())});
    for (const QByteArray &e : elements)
        data += e;
    return rec(ZvConfigImage::Event, data);
}

// A bound TM-62 with the image parsed into it.
std::unique_ptr<ZvModuleConfig> parsed(const QByteArray &image, XwError &err,
                                       const ZvModuleTypeInfo *type = tm62())
{
    // The config is returned even when parsing fails, so callers can inspect what was applied
    // before the error.
    auto cfg = bound(type);
    parseConfigImage(image, *cfg, err);
    return cfg;
}

const ZvMeasType *accel() { return ZvMeasTypes::vibroAccel(); }

} // namespace

class TestZvConfigImage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roundTripEveryModuleType_data();
    void roundTripEveryModuleType();
    void recordOrder();
    void recordLayouts();
    void disabledChannelsHaveNoMeasurements();
    void schemes_data();
    void schemes();
    void nameFraming();
    void itemTooLargeForRecord();
    void parseErrors_data();
    void parseErrors();
    void ignoredRecords_data();
    void ignoredRecords();
    void hostileImages_data();
    void hostileImages();
    void everyTruncation();
    void deepScheme();
    void declaredSizeBound_data();
    void declaredSizeBound();
    void writeReadThroughSimulator();
    // Runs after every test function, so a simulator started by one test is stopped before the
    // next one runs.
    void cleanup() { m_sim.stop(); }

private:
    ZvSimProcess m_sim;
};

// One row per registered module type, named by its modification and type names, so a failing type
// is easy to spot.
void TestZvConfigImage::roundTripEveryModuleType_data()
{
    QTest::addColumn<const ZvModuleTypeInfo *>("type");
    for (const ZvModuleTypeInfo *t : ZvModuleTypes::all())
        QTest::newRow(qPrintable(t->modificationName() + QLatin1Char('/') + t->typeName())) << t;
}

void TestZvConfigImage::roundTripEveryModuleType()
{
    QFETCH(const ZvModuleTypeInfo *, type);
    const auto cfg = full(type);
    const QByteArray image = encode(*cfg);
    // The image must end with the end record: type 0xFFFF and length 0, which is ff ff 00 00 in
    // little-endian.
    QVERIFY(image.endsWith(QByteArray::fromHex("ffff0000")));
    XwError err;
    const auto back = parsed(image, err, type);
    QVERIFY2(err.isSuccess(), qPrintable(err.text()));
    // Re-encoding the parsed config must give back the exact bytes. Comparing hex strings makes a
    // mismatch show as readable text.
    QCOMPARE(encode(*back).toHex(), image.toHex());
    // The model side agrees too, apart from what the image does not carry.
    QCOMPARE(back->zvConfig()->events()->events().size(), 16);
    QCOMPARE(back->zvConfig()->acq()->channels().size(), cfg->zvConfig()->acq()->channels().size());
}

// Rebuilds, from the fixture's own model, the record order the encoder must follow. Each channel
// contributes channel, name and sensor records, plus a phase-trigger record when it has one. Each
// measurement contributes its record, a name record only if it has a custom name, and two setpoint
// records. Then come 16 events, with name records on the odd ones as the fixture sets them up, the
// inputs, the low-power relays and the end record.
void TestZvConfigImage::recordOrder()
{
    const auto cfg = full(tm62());
    const QList<quint16> got = types(records(encode(*cfg)));
    QList<quint16> expected;
    for (const ZvAcqChannelConfig *ch : cfg->zvConfig()->acq()->channels()) {
        expected << 0x0100 << 0x0101 << 0x0102;
        if (ch->phaseTrig())
            expected << 0x0103;
        for (const ZvMeasConfig *m : ch->measurements()) {
            expected << 0x0200;
            if (!m->customName().isEmpty())
                expected << 0x0201;
            expected << 0x0202 << 0x0202;
        }
    }
    for (int k = 0; k < 16; ++k) {
        expected << 0x0300;
        if (k % 2)
            expected << 0x0301;
    }
    for (int i = 0; i < cfg->zvConfig()->din()->channels().size(); ++i)
        expected << 0x0500 << 0x0501;
    for (int i = 0; i < cfg->zvConfig()->dout()->lowPower().size(); ++i)
        expected << 0x0600 << 0x0601; // high-power relays are not written
    expected << 0xFFFF;
    QCOMPARE(got, expected);
    // Makes sure the fixture has relays, so the relay part of the expected order is meaningful.
    // Either low-power records appear, or high-power relays exist and are shown to be left out.
    QVERIFY(!cfg->zvConfig()->dout()->highPower().isEmpty() || !cfg->zvConfig()->dout()->lowPower().isEmpty());
}

// Sets distinctive values on channel 1 and on the first low-power relay, then checks where those
// values land inside the encoded records.
void TestZvConfigImage::recordLayouts()
{
    auto cfg = bound(tm62());
    ZvAcqChannelConfig *ch = cfg->zvConfig()->acq()->channel(1);
    ch->setEnabled(true);
    ZvMeasConfig *m = ch->measurements().first();
    m->setMinValue(-1.5);
    m->setMaxValue(42.0);
    m->setTripMultiplier(2.0);
    m->alert()->setCondType(ZvSetpointConditionTypes::above());
    m->alert()->upper()->setValue(10.0);
    m->alert()->upper()->setHysteresis(0.5);
    ZvDoutChannelConfig *relay = cfg->zvConfig()->dout()->lowPower().first();
    relay->setEnabled(true);
    relay->setInitialState(true);
    // 0x01020304 shows up later as 04 03 02 01 at offset 8 of the relay record, which proves a
    // little-endian 32-bit field.
    relay->setDelay(0x01020304);
    relay->controlEvent()->setValid(true);
    relay->controlEvent()->setEventNum(5);
    relay->controlEvent()->setDeviceId(QStringLiteral("other"));

    const QList<Rec> recs = records(encode(*cfg));
    // Returns the payload of the nth record (counting from zero) of the given type. nth is only
    // decremented when the type matches, because of && short-circuiting. A missing record gives an
    // empty array, so the comparisons fail instead of crashing.
    auto find = [&](quint16 type, int nth = 0) {
        for (const Rec &r : recs) {
            if (r.type == type && nth-- == 0)
                return r.data;
        }
        return QByteArray();
    };
    // A channel record is 32 bytes: channel 1, then two fields of 1, then 26 zero bytes. The parse
    // error rows reject 31.
    QCOMPARE(find(0x0100, 1).toHex(), (u16s({1, 1, 1}) + QByteArray(26, '\0')).toHex());
    const QByteArray sensor = find(0x0102, 1);
    QCOMPARE(sensor.size(), 72);
    QCOMPARE(sensor.left(10).toHex(), u16s({1, 1, 1, 3, 1}).toHex()); // accelerometer, ICP, both checks
    float ratio;
    // The ratio is read raw from offset 20 with memcpy, matching how the encoder placed the float.
    std::memcpy(&ratio, sensor.constData() + 20, 4);
    QCOMPARE(ratio, 1000.0f);
    const QByteArray meas = find(0x0200);
    // A measurement record is 88 bytes, starting with channel 1, measurement 0 and type 1. The
    // maximum value is a float at offset 16.
    QCOMPARE(meas.size(), 88);
    QCOMPARE(meas.left(6).toHex(), u16s({1, 0, 1}).toHex());
    float f;
    std::memcpy(&f, meas.constData() + 16, 4);
    QCOMPARE(f, 42.0f);
    // A 24-byte setpoint: channel 1, measurement 0, index 1, a field of 1, then 10.0f (0x41200000,
    // bytes 00 00 20 41) at offset 8 and 0.5f (0x3F000000, bytes 00 00 00 3f) at offset 12.
    QCOMPARE(find(0x0202).toHex(), QByteArray("010000000100010000002041" "0000003f" "00000000" "00000000"));
    QCOMPARE(find(0x0202, 1).mid(4, 2).toHex(), QByteArray("0200")); // the danger setpoint second
    // A relay record is 20 bytes. Offset 2 holds 1 here, while the ignored-record row that uses 2
    // is a high-power relay.
    QCOMPARE(find(0x0600).toHex(), QByteArray("00000100" "05000000" "04030201" "0300" "0500" "0000" "0000"));
}

// A freshly bound config gives every channel measurement groups, but disabled channels get no
// measurement or setpoint records. After a round trip their groups are therefore empty.
void TestZvConfigImage::disabledChannelsHaveNoMeasurements()
{
    auto cfg = bound(tm62());
    for (ZvAcqChannelConfig *ch : cfg->zvConfig()->acq()->channels())
        QVERIFY(!ch->groups().isEmpty());
    const QList<quint16> got = types(records(encode(*cfg)));
    QVERIFY(!got.contains(0x0200));
    QVERIFY(!got.contains(0x0202));
    XwError err;
    const auto back = parsed(encode(*cfg), err);
    QVERIFY(err.isSuccess());
    for (const ZvAcqChannelConfig *ch : back->zvConfig()->acq()->channels())
        QVERIFY(ch->groups().isEmpty());
}

// Codes are listed in the order written, with inputs before their gate: for "and of two", the
// conditions 02 and 03 come before the AND at 05. An empty input is written as code 00. Both
// single-input rows expect the same read-back listing.
void TestZvConfigImage::schemes_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QByteArray>("codes");       // element codes as written
    QTest::addColumn<QString>("readBack");       // pre-order with "-" for an empty input
    QTest::newRow("empty") << "empty" << QByteArray("\x00", 1) << "";
    QTest::newRow("and of two") << "and2" << QByteArray("\x02\x03\x05", 3) << "and cond cond";
    QTest::newRow("and, input 0 only") << "and0" << QByteArray("\x02\x00\x05", 3) << "and - cond";
    QTest::newRow("and, input 1 only") << "and1" << QByteArray("\x00\x02\x05", 3) << "and - cond";
    QTest::newRow("not of or") << "notor" << QByteArray("\x04\x01\x06\x07", 4) << "not or cond cond";
}

// Builds one event's scheme in the requested shape, then checks the raw element codes and the tree
// parsed back from the image.
void TestZvConfigImage::schemes()
{
    QFETCH(QString, shape);
    QFETCH(QByteArray, codes);
    QFETCH(QString, readBack);
    auto cfg = bound(tm62());
    ZvLogicScheme *s = cfg->zvConfig()->events()->addEvent()->scheme();
    const auto *mc = ZvLogicElementTypes::measCond();
    if (shape == QLatin1String("and2") || shape == QLatin1String("and0") || shape == QLatin1String("and1")) {
        ZvLogicElementConfig *a = s->insertAtBase(ZvLogicElementTypes::andElement());
        if (shape != QLatin1String("and1"))
            cond(s->insertAtInput(a, 0, mc), ZvMeasCondTypes::alert(), 1, 2, accel());
        if (shape != QLatin1String("and0"))
            cond(s->insertAtInput(a, 1, mc), shape == QLatin1String("and1") ? ZvMeasCondTypes::alert()
                                                                            : ZvMeasCondTypes::danger(),
                 1, 2, accel());
    } else if (shape == QLatin1String("notor")) {
        ZvLogicElementConfig *n = s->insertAtBase(ZvLogicElementTypes::notElement());
        ZvLogicElementConfig *o = s->insertAtInput(n, 0, ZvLogicElementTypes::orElement());
        cond(s->insertAtInput(o, 0, mc), ZvMeasCondTypes::changeThreshold(), 0, 1, accel());
        cond(s->insertAtInput(o, 1, mc), ZvMeasCondTypes::failure(), 0, 1, accel());
    }
    const QList<Rec> recs = records(encode(*cfg));
    QByteArray event;
    // Keeps the payload of the last event record in the image.
    for (const Rec &r : recs) {
        if (r.type == 0x0300)
            event = r.data;
    }
    // An 8-byte header plus 8 bytes per element: the "not of or" row has four elements, so 8 + 32
    // = 40 bytes.
    QCOMPARE(event.size(), 8 + 8 * codes.size());
    QCOMPARE(qFromLittleEndian<quint16>(event.constData() + 2), quint16(3)); // enabled, below 512
    QCOMPARE(qFromLittleEndian<quint16>(event.constData() + 6), quint16(codes.size()));
    QByteArray written;
    for (int i = 0; i < codes.size(); ++i)
        written += event.at(8 + 8 * i);
    QCOMPARE(written.toHex(), codes.toHex());
    if (shape == QLatin1String("and2")) // the condition's reference, all of it
        QCOMPARE(event.mid(8, 8).toHex(), QByteArray("0200010001020100"));

    XwError err;
    const auto back = parsed(encode(*cfg), err);
    QVERIFY(err.isSuccess());
    QStringList got;
    const ZvLogicScheme *bs = back->zvConfig()->events()->event(0)->scheme();
    // Null entries are empty inputs. Gate names come from the last underscore-separated part of
    // the type id, in lower case.
    for (const ZvLogicElementConfig *e : bs->elements(false, true)) {
        if (!e)
            got << QStringLiteral("-");
        else if (e->type() == ZvLogicElementTypes::measCond())
            got << QStringLiteral("cond");
        else
            got << e->type()->id().section(QLatin1Char('_'), -1).toLower();
    }
    QCOMPARE(got.join(QLatin1Char(' ')), readBack);
    if (shape == QLatin1String("and2")) {
        // Checks that the condition type and every reference field survive the backward rebuild.
        // The measurement type is compared by pointer.
        auto *first = qobject_cast<ZvLogicElementConfigMeasCond *>(bs->baseElement()->input(0));
        QCOMPARE(first->condType(), ZvMeasCondTypes::alert());
        QCOMPARE(first->measRef()->channel(), 1);
        QCOMPARE(first->measRef()->measNum(), 2);
        QCOMPARE(first->measRef()->measType(), accel());
    }
}

// The name record is type 0x0101 with length 7: four zero bytes, then the 3 UTF-8 bytes of the
// text. 7 rounds up to 8, so one pad byte follows.
void TestZvConfigImage::nameFraming()
{
    auto cfg = bound(tm62());
    cfg->zvConfig()->acq()->channel(0)->setCustomName(QStringLiteral("a\u00e9")); // 3 UTF-8 bytes
    const QByteArray image = encode(*cfg);
    const QByteArray expected = QByteArray::fromHex("0101" "0700" "00000000") + "a\xc3\xa9" + QByteArray(1, '\0');
    QVERIFY(image.contains(expected));
    XwError err;
    QCOMPARE(parsed(image, err)->zvConfig()->acq()->channel(0)->customName(), QStringLiteral("a\u00e9"));
}

void TestZvConfigImage::itemTooLargeForRecord()
{
    auto cfg = bound(tm62());
    // 70000 one-byte characters exceed 65535, the largest value the 16-bit length field can hold.
    cfg->zvConfig()->acq()->channel(0)->setCustomName(QString(70000, QLatin1Char('x')));
    QByteArray image;
    XwError err;
    encodeConfigImage(*cfg, image, err);
    QCOMPARE(err.code(), int(ZvErrors::ConfigItemTooLarge));
    QVERIFY(!image.contains(QByteArray(1000, 'x'))); // never a record with a wrapped length
}

void TestZvConfigImage::parseErrors_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<int>("code");
    // Six u16 values (12 bytes) plus 76 zeros give the 88-byte measurement size, so one byte less
    // produces the first row.
    const QByteArray meas = u16s({0, 0, 1, 0, 0, 1}) + QByteArray(76, '\0');
    // Rows expecting -12 are records one byte shorter than the encoded layout (channel 32, sensor
    // 72, phase trigger 16, setpoint 24, relay 20, input 4), or an event declaring 2 elements
    // while carrying only 8 + 8 bytes. Rows expecting -14 are correctly sized but do not fit the
    // model.
    QTest::newRow("measurement of 87 bytes") << rec(0x0200, meas.left(87)) << -12;
    QTest::newRow("measurement of another type")
        << rec(0x0200, meas) + rec(0x0200, u16s({0, 0, 2, 0, 0, 1}) + QByteArray(76, '\0')) << -14;
    QTest::newRow("measurement number beyond the added group")
        << rec(0x0200, u16s({0, 5, 1, 0, 0, 1}) + QByteArray(76, '\0')) << -14;
    QTest::newRow("type the channel does not allow")
        << rec(0x0200, u16s({0, 0, 5, 0, 0, 1}) + QByteArray(76, '\0')) << -14;
    QTest::newRow("unknown measurement type") << rec(0x0200, u16s({0, 0, 9}) + QByteArray(82, '\0')) << -14;
    QTest::newRow("channel of 31 bytes") << rec(0x0100, QByteArray(31, '\0')) << -12;
    QTest::newRow("sensor of 71 bytes") << rec(0x0102, QByteArray(71, '\0')) << -12;
    QTest::newRow("phase trigger of 15 bytes") << rec(0x0103, QByteArray(15, '\0')) << -12;
    QTest::newRow("setpoint of 23 bytes") << rec(0x0202, QByteArray(23, '\0')) << -12;
    QTest::newRow("event of 7 bytes") << rec(0x0300, QByteArray(7, '\0')) << -12;
    QTest::newRow("event counting more elements than it has")
        << eventRecord(0, {element(2, 0, 0, 1)}, 2) << -12;
    QTest::newRow("input of 3 bytes") << rec(0x0500, QByteArray(3, '\0')) << -12;
    QTest::newRow("relay of 19 bytes") << rec(0x0600, QByteArray(19, '\0')) << -12;
    QTest::newRow("name of 3 bytes") << rec(0x0301, QByteArray(3, '\0')) << -12;
}

void TestZvConfigImage::parseErrors()
{
    QFETCH(QByteArray, image);
    QFETCH(int, code);
    // Records after the bad one are not applied.
    image += rec(0x0500, u16s({0, 1}));
    XwError err;
    // The end record is appended so that the bad record is the only problem in the image.
    const auto cfg = parsed(image + rec(0xFFFF, {}), err);
    QCOMPARE(err.code(), code);
    QCOMPARE(err.type(), ZvErrors::protocolType());
    if (!cfg->zvConfig()->din()->channels().isEmpty())
        QVERIFY(!cfg->zvConfig()->din()->channel(0)->isEnabled());
}

// Each row points at something the TM-62 does not have, or uses an unknown record type, and must
// be skipped without raising an error.
void TestZvConfigImage::ignoredRecords_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::newRow("high-power relay on a module without them")
        << rec(0x0600, u16s({0, 2, 1, 0}) + QByteArray(12, '\0'));
    QTest::newRow("relay beyond the list") << rec(0x0600, u16s({9, 1, 1, 0}) + QByteArray(12, '\0'));
    QTest::newRow("channel beyond the list") << rec(0x0100, u16s({4, 1, 2}) + QByteArray(26, '\0'));
    QTest::newRow("sensor beyond the list") << rec(0x0102, u16s({77}) + QByteArray(70, '\0'));
    QTest::newRow("measurement of a missing channel") << rec(0x0200, u16s({4, 0, 1}) + QByteArray(82, '\0'));
    QTest::newRow("setpoint of a missing measurement") << rec(0x0202, u16s({0, 40, 1, 1}) + QByteArray(16, '\0'));
    QTest::newRow("setpoint index 3") << rec(0x0202, u16s({0, 0, 3, 1}) + QByteArray(16, '\0'));
    QTest::newRow("phase trigger of a vibration channel") << rec(0x0103, u16s({0, 2, 9, 0}) + QByteArray(8, '\0'));
    QTest::newRow("input beyond the list") << rec(0x0500, u16s({200, 1}));
    QTest::newRow("name of a missing event") << rec(0x0301, u16s({3, 0}) + "x");
    QTest::newRow("name of a missing measurement") << rec(0x0201, u16s({0, 9}) + "x");
    QTest::newRow("unknown record type") << rec(0x0777, QByteArray(10, '\x55'));
}

void TestZvConfigImage::ignoredRecords()
{
    QFETCH(QByteArray, image);
    const auto fresh = bound(tm62());
    XwError err;
    const auto cfg = parsed(image, err);
    QVERIFY2(err.isSuccess(), qPrintable(err.text()));
    // Equal JSON to an untouched bound config shows the record changed nothing.
    QCOMPARE(cfg->toJson(), fresh->toJson());
}

// Every row expects error code 0; hostileImages then checks that the result can still be saved and
// encoded.
void TestZvConfigImage::hostileImages_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<int>("code");
    QTest::newRow("empty") << QByteArray() << 0;
    QTest::newRow("four bytes") << QByteArray::fromHex("00010000") << 0;
    // The header 00 01 ff 7f is type 0x0100 with a length of 0x7fff (32767), but only 40 bytes
    // follow.
    QTest::newRow("length beyond the end") << QByteArray::fromHex("0001ff7f") + QByteArray(40, '\0') << 0;
    QTest::newRow("element codes out of range")
        << eventRecord(0, {element(200), element(8), element(2, 0, 0, 1)}) << 0;
    QTest::newRow("elements past the completed tree")
        << eventRecord(0, {element(2, 0, 0, 1), element(2, 0, 0, 1), element(2, 0, 0, 1), element(5)}) << 0;
    QTest::newRow("gates with no conditions")
        << eventRecord(0, {element(5), element(6), element(7), element(5), element(5)}) << 0;
    QTest::newRow("measurement reference out of range")
        << eventRecord(0, {element(2, 255, 255, 0xFFFF)}) << 0;
    QTest::newRow("event numbered far away") << eventRecord(0xFFFF, {element(0)}) << 0;
    QTest::newRow("same event twice") << eventRecord(1, {element(5)}) + eventRecord(1, {element(2, 0, 0, 1)}) << 0;
    // Fills the channel and sensor fields with values such as 0xFFFF and 99, and the rest of the
    // sensor payload with ff bytes.
    QTest::newRow("codes beyond the tables")
        << rec(0x0100, u16s({0, 0xFFFF, 99}) + QByteArray(26, '\0'))
               + rec(0x0102, u16s({0, 9, 9, 0xFFFF, 0}) + QByteArray(62, '\xff')) << 0;
    QTest::newRow("end record then garbage") << rec(0xFFFF, {}) + QByteArray(9, '\x01') << 0;
}

void TestZvConfigImage::hostileImages()
{
    QFETCH(QByteArray, image);
    QFETCH(int, code);
    XwError err;
    const auto cfg = parsed(image, err);
    QCOMPARE(err.code(), code);
    // Whatever was applied still saves and encodes.
    QVERIFY(!cfg->toJson().isEmpty());
    QVERIFY(!encode(*cfg).isEmpty());
}

// Parses every prefix whose length is a multiple of 3. Since 3 and 4 share no factor, the cuts 0,
// 3, 6, 9 fall at offsets 0, 3, 2 and 1 within a 4-byte unit, so cuts land in headers, payloads
// and padding. Each must either succeed or report a bad block size.
void TestZvConfigImage::everyTruncation()
{
    const QByteArray image = encode(*full(tm62()));
    for (qsizetype n = 0; n < image.size(); n += 3) {
        XwError err;
        const auto cfg = parsed(image.left(n), err);
        QVERIFY(err.isSuccess() || err.code() == ZvErrors::InvalidConfigBlockSize);
    }
}

void TestZvConfigImage::deepScheme()
{
    // The deepest chain a record can hold: 8189 NOTs over one condition.
    QList<QByteArray> elements{element(2, 0, 0, 1)};
    // 8 header bytes + 8 × 8190 elements = 65528, which fits the 65535 length limit. One more
    // element would need 65536.
    for (int i = 0; i < 8189; ++i)
        elements.append(element(7));
    XwError err;
    const auto cfg = parsed(eventRecord(0, elements), err);
    QVERIFY(err.isSuccess());
    const ZvLogicScheme *s = cfg->zvConfig()->events()->event(0)->scheme();
    QCOMPARE(s->elements().size(), 8190);
    // The re-encoded image is longer than the element bytes alone, so the whole chain was written
    // back out.
    QCOMPARE(encode(*cfg).size() > 8 * 8190, true);
}

// Each row expects the read to be refused as too large after exactly one Modbus transaction.
void TestZvConfigImage::declaredSizeBound_data()
{
    QTest::addColumn<quint32>("declared");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("transactions");
    QTest::newRow("4 GiB") << 0xFFFFFFFFu << int(ZvErrors::ConfigImageTooLarge) << 1;
    QTest::newRow("one byte above") << ZvConfigImage::MaxImageSize + 1 << int(ZvErrors::ConfigImageTooLarge) << 1;
}

void TestZvConfigImage::declaredSizeBound()
{
    QFETCH(quint32, declared);
    QFETCH(int, code);
    QFETCH(int, transactions);
    // The simulator listens on a free port (port 0) and declares an image of the given size.
    QVERIFY(m_sim.start({QStringLiteral("127.0.0.1:0,image-size=%1").arg(declared)}));
    ZvModbusConnection link;
    XwError err;
    link.open({QStringLiteral("127.0.0.1"), m_sim.port(), 2000}, err);
    QVERIFY(err.isSuccess());
    const quint64 before = link.transactionCount();
    QByteArray image;
    link.readConfigImage(image, err);
    QCOMPARE(err.code(), code);
    // Only one transaction is counted, so no further reads follow the oversized declaration, and
    // no bytes reach the output.
    QCOMPARE(int(link.transactionCount() - before), transactions);
    QVERIFY(image.isEmpty());
}

// The full TM-62 image goes through a verified write and a read on the simulator, is parsed into a
// fresh config and re-encoded, and must come out byte-identical.
void TestZvConfigImage::writeReadThroughSimulator()
{
    QVERIFY(m_sim.start({QStringLiteral("127.0.0.1:0")}));
    ZvModbusConnection link;
    XwError err;
    link.open({QStringLiteral("127.0.0.1"), m_sim.port(), 2000}, err);
    const auto cfg = full(tm62());
    const QByteArray image = encode(*cfg);
    link.writeConfigImageVerified(image, err);
    QByteArray read;
    link.readConfigImage(read, err);
    QVERIFY2(err.isSuccess(), qPrintable(err.text()));
    const auto back = bound(tm62());
    parseConfigImage(read, *back, err);
    QVERIFY(err.isSuccess());
    QCOMPARE(encode(*back), image);
}

QTEST_GUILESS_MAIN(TestZvConfigImage)
#include "tst_zvconfigimage.moc"
