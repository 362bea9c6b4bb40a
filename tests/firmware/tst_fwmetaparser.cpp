/*
 * Feeds metafiles built with the FwTest helpers to FwMetaParser in chunks, then ends them with
 * finish, and checks the returned codes along with what the callbacks report and in which order. A
 * Recorder is the user pointer. Each callback stores its value in the Recorder's FirmwareInfo and
 * adds an event name, except for data content and encrypted payload, which are only counted in
 * bytes. Setting failOn makes one callback answer false, which must end parsing with -201.
 */
#include <QtTest>

#include "firmware/fwmetaparser.h"
#include "fwtestbuilder.h"
#include "fwtestfixtures.h"

using namespace FwTest;

namespace {

// Collects what the metafile says, and the order in which it said it.
struct Recorder
{
    FirmwareInfo info;
    QStringList events;
    // Bytes seen by dataContent and encryptedPayload; these add no events.
    qint64 content = 0;
    qint64 payload = 0;
    QString failOn; // event name whose callback answers false
};

Recorder *rec(void *user)
{
    return static_cast<Recorder *>(user);
}

// Records the event, then answers false only when it is the one named in failOn.
bool note(void *user, const QString &event)
{
    rec(user)->events.append(event);
    return rec(user)->failOn != event;
}

FwParserCallbacks recorderCallbacks()
{
    FwParserCallbacks cb;
    cb.deviceEntry = [](void *u, const FirmwareInfo::Device &d) {
        rec(u)->info.devices.append(d);
        return note(u, "device");
    };
    cb.auxName = [](void *u, const QString &n) {
        rec(u)->info.auxNames.append(n);
        return note(u, "aux");
    };
    cb.fwType = [](void *u, const QString &n) {
        rec(u)->info.fwTypes.append(n);
        return note(u, "fwtype");
    };
    cb.version = [](void *u, const QString &t) {
        rec(u)->info.versionText = t;
        return note(u, "version");
    };
    cb.dataPrefix = [](void *u, const FwDataBlockPrefix &) { return note(u, "prefix"); };
    cb.dataContent = [](void *u, const unsigned char *, size_t n) {
        rec(u)->content += qint64(n);
        return rec(u)->failOn != "content";
    };
    cb.dataSuffix = [](void *u, const unsigned char *, size_t) { return note(u, "suffix"); };
    cb.dataCheck = [](void *u, bool ok) { return note(u, ok ? "check ok" : "check bad"); };
    cb.encryptedPayload = [](void *u, const unsigned char *, size_t n) {
        rec(u)->payload += qint64(n);
        return rec(u)->failOn != "payload";
    };
    cb.tag = [](void *u, const unsigned char *, size_t) { return note(u, "tag"); };
    return cb;
}

// Feeds the metafile in pieces of `chunk` bytes and ends it: 0 or the code.
int run(const QByteArray &bytes, int chunk, Recorder &recorder)
{
    const FwParserCallbacks cb = recorderCallbacks();
    FwMetaParser parser(&cb, &recorder);
    for (qsizetype pos = 0; pos < bytes.size(); pos += chunk) {
        const int rc = parser.feed(reinterpret_cast<const unsigned char *>(bytes.constData()) + pos,
                                   size_t(qMin<qsizetype>(chunk, bytes.size() - pos)));
        if (rc != 0)
            return rc;
    }
    return parser.finish();
}

// A data record over a sample image of `size` bytes, with the builder's default block options.
QByteArray block(int size = 100)
{
    DataBlock b;
    b.data = sampleImage(size);
    return dataBlockRecord(b);
}

} // namespace

class TestFwMetaParser : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void codes_data();
    void codes();
    void sampleInfo();
    void encryptedSection();
    void callbackFailure_data();
    void callbackFailure();
};

void TestFwMetaParser::codes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("code");

    const QByteArray h = metaHeader();
    const QByteArray end = endRecord();
    auto withBlock = [&](const DataBlock &b) { return h + dataBlockRecord(b) + end; };
    auto withSection = [&](const EncryptedSection &s) { return h + encryptedRecord(s) + end; };
    DataBlock b;
    b.data = sampleImage(100);
    EncryptedSection s;
    // The clear part of a section holds its own records: a device, a data block and an end record.
    s.clear = deviceOption("ZV-SW", "", 0, 0) + block() + end;
    s.payload = QByteArray(50, '\x13');

    QTest::newRow("valid") << FwTest::sampleMetafile() << 0;
    QTest::newRow("header and end only") << h + end << 0;
    // Empty and End records may carry data. Here the End record with "xyz" is the last one.
    QTest::newRow("empty and end records with data") << h + record(Empty, 0, "abc") + record(End, 0, "xyz") << 0;
    QTest::newRow("non-critical unknown option") << h + record(99, 0, QByteArray(8, 'x')) + end << 0;
    // A long record without Critical is skipped; with Critical the same 200-byte device record
    // gives -206.
    QTest::newRow("non-critical long device option skipped") << h + record(Device, 0, QByteArray(200, 'x')) + end << 0;
    QTest::newRow("non-critical long end record skipped") << h + record(End, 0, QByteArray(121, 'x')) + end << 0;

    // 13 bytes, the 12 letters and a zero byte, for a magic that differs in its last letter.
    QTest::newRow("-202 magic") << metaHeader(1, QByteArray("FERRO-METAFX", 13)) + end << -202;
    QTest::newRow("-203 version") << metaHeader(2) + end << -203;
    QTest::newRow("-204 short device option") << h + record(Device, 0, QByteArray(67, 'x')) + end << -204;
    QTest::newRow("-204 short data block") << h + record(Data, 0, QByteArray(15, 'x')) + end << -204;
    QTest::newRow("-204 short encrypted section") << h + record(Encrypted, 0, QByteArray(3, 'x')) + end << -204;
    QTest::newRow("-205 critical unknown") << h + record(99, Critical, QByteArray(8, 'x')) + end << -205;
    // The same unknown type gives -205 at 8 bytes but -206 at 121.
    QTest::newRow("-206 critical long unknown") << h + record(99, Critical, QByteArray(121, 'x')) + end << -206;
    QTest::newRow("-206 critical long device") << h + record(Device, Critical, QByteArray(200, 'x')) + end << -206;

    DataBlock d = b;
    d.format = 2;
    QTest::newRow("-207 prefix format") << withBlock(d) << -207;
    d = b;
    // 15 bytes is too short and 121 too long, while 120 is accepted in "longest prefix and
    // suffix".
    d.prefixSize = 15;
    QTest::newRow("-208 prefix too short") << withBlock(d) << -208;
    d.prefixSize = 121;
    QTest::newRow("-208 prefix too long") << withBlock(d) << -208;
    d = b;
    d.dataSize = 200;
    QTest::newRow("-209 data beyond record") << withBlock(d) << -209;
    d = b;
    d.suffixOffset = 100;
    QTest::newRow("-209 suffix inside data") << withBlock(d) << -209;
    d = b;
    // A record of 147 bytes ends before the suffix does.
    d.recordSize = 100 + 16 + 31;
    QTest::newRow("-209 suffix beyond record") << withBlock(d) << -209;
    QTest::newRow("-209 prefix beyond record")
        << h + record(Data, 0, le16(40) + char(1) + char(0) + le32(0) + le16(0) + le16(0) + le32(0)) + end << -209;
    d = b;
    d.hashType = 2;
    // With hash type 2 a suffix of 104 bytes is accepted (rows further down) and 105 is not.
    d.suffixSize = 105;
    QTest::newRow("-210 suffix too long") << withBlock(d) << -210;
    d = b;
    d.suffixSize = 31;
    QTest::newRow("-211 suffix too short for the hash") << withBlock(d) << -211;
    d = b;
    d.badHash = true;
    QTest::newRow("-212 data hash") << withBlock(d) << -212;
    QTest::newRow("-213 no end record") << h + block() << -213;
    // Five bytes cut from the data record, and no end record either, also give -213.
    QTest::newRow("-213 ends inside a record") << (h + block()).chopped(5) << -213;
    QTest::newRow("-213 empty") << QByteArray() << -213;

    EncryptedSection e = s;
    // A section whose clear part holds another section.
    e.clear = encryptedRecord(s) + end;
    QTest::newRow("-215 nested section") << withSection(e) << -215;
    e = s;
    e.format = 2;
    QTest::newRow("-216 section format") << withSection(e) << -216;
    e = s;
    e.algorithm = 1;
    QTest::newRow("-217 section algorithm") << withSection(e) << -217;
    e = s;
    e.prefixSize = 91;
    QTest::newRow("-218 section prefix size") << withSection(e) << -218;
    e = s;
    // A clear size of 100000, larger than the record, gives -219.
    e.clearSize = 100000;
    QTest::newRow("-219 section sizes") << withSection(e) << -219;
    e = s;
    // 17 tag bytes give -220; the encryptedSection test passes with 16.
    e.tag = QByteArray(17, 't');
    QTest::newRow("-220 tag size") << withSection(e) << -220;
    e = s;
    // The clear size stops 3 bytes short, inside the section's end record.
    e.clearSize = s.clear.size() - 3;
    QTest::newRow("-222 section ends inside a record") << withSection(e) << -222;
    e = s;
    // Five stray bytes after the device are too few for a record header.
    e.clear = deviceOption("ZV-SW", "", 0, 0) + QByteArray(5, 'x');
    QTest::newRow("-222 section ends inside a record header") << withSection(e) << -222;
    e = s;
    // An end record followed by further records inside the section gives -223, like bytes after
    // the outer end.
    e.clear = end + deviceOption("ZV-SW", "", 0, 0);
    QTest::newRow("-223 end record inside the section") << withSection(e) << -223;
    QTest::newRow("-223 bytes after the end") << h + end + "x" << -223;

    d = b;
    d.hashType = 2;
    d.suffixSize = 104;
    d.gap = 7;
    d.tail = 9;
    QTest::newRow("unchecked suffix with gap and tail") << withBlock(d) << 0;
    d = b;
    d.hashType = 0;
    d.suffixSize = 0;
    d.tail = 3;
    QTest::newRow("no suffix") << withBlock(d) << 0;
    d = b;
    d.prefixSize = 120;
    d.suffixSize = 104;
    QTest::newRow("longest prefix and suffix") << withBlock(d) << 0;
    d = b;
    d.data.clear();
    QTest::newRow("empty data") << withBlock(d) << 0;
    QTest::newRow("section") << withSection(s) << 0;
    e = s;
    // An empty clear part and tag, with the 120-byte longest prefix and a 4-byte tail, are still
    // valid.
    e.clear.clear();
    e.tag.clear();
    e.prefixSize = 120;
    e.tail = 4;
    QTest::newRow("empty section") << withSection(e) << 0;
}

void TestFwMetaParser::codes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, code);
    // 1 << 20 exceeds every input here, so that run feeds the file in one piece.
    for (int chunk : {1, 3, 64, 1 << 20}) {
        Recorder recorder;
        QCOMPARE(run(bytes, chunk, recorder), code);
    }
}

void TestFwMetaParser::sampleInfo()
{
    // The Version record of "0.9" comes before sampleOptions; the later version callback
    // overwrites it, which leaves "1.4.2" as expected.
    const QByteArray meta = metaHeader() + textOption(Version, "0.9") + sampleOptions()
                            + textOption(AuxName, "no-zero", false) + block() + endRecord();
    Recorder recorder;
    QCOMPARE(run(meta, 5, recorder), 0);
    FirmwareInfo expected = FwFixtures::sampleInfo();
    expected.auxNames.append("no-zero");
    expected.version.clear(); // the parser reports the text; parseFirmwareFile parses it
    QCOMPARE(recorder.info, expected);
    QCOMPARE(recorder.content, qint64(100));
    // A data block reports prefix, suffix and then the check result, after all earlier options.
    QCOMPARE(recorder.events.mid(recorder.events.size() - 3), (QStringList{"prefix", "suffix", "check ok"}));
}

void TestFwMetaParser::encryptedSection()
{
    EncryptedSection s;
    s.clear = deviceOption("ZV-SW", "x", 1, 3) + block(10) + endRecord();
    s.payload = QByteArray(5000, '\x13');
    s.tag = QByteArray(16, 't');
    s.tail = 2;
    const QByteArray meta = metaHeader() + encryptedRecord(s) + textOption(FwType, "main") + endRecord();
    Recorder recorder;
    QCOMPARE(run(meta, 7, recorder), 0);
    QCOMPARE(recorder.info.devices, (QList<FirmwareInfo::Device>{{"ZV-SW", "x", 1, 3}}));
    QCOMPARE(recorder.payload, qint64(5000));
    // Records inside the clear part report as usual, the payload adds no event, and the tag comes
    // after it. The section's own end record does not end the file: the fw type after the section
    // is still reported.
    QCOMPARE(recorder.events,
             (QStringList{"device", "prefix", "suffix", "check ok", "tag", "fwtype"}));
}

void TestFwMetaParser::callbackFailure_data()
{
    QTest::addColumn<QString>("event");
    for (const char *e : {"device", "aux", "fwtype", "version", "prefix", "content", "suffix", "check ok", "payload", "tag"})
        QTest::newRow(e) << QString::fromLatin1(e);
}

void TestFwMetaParser::callbackFailure()
{
    QFETCH(QString, event);
    EncryptedSection s;
    s.payload = QByteArray(20, 'p');
    // The sample metafile, minus its last 8 bytes that the new end record replaces, with a 20-byte
    // payload section added. Every callback then fires, so each failOn row reaches its callback.
    const QByteArray meta = FwTest::sampleMetafile().chopped(8) + encryptedRecord(s) + endRecord();
    Recorder recorder;
    recorder.failOn = event;
    QCOMPARE(run(meta, 11, recorder), -201);
}

QTEST_GUILESS_MAIN(TestFwMetaParser)
#include "tst_fwmetaparser.moc"
