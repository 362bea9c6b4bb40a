/*
 * Tests the Mdns packet codec in both directions: toPacket writes a Message to bytes and
 * fromPacket reads one back, each reporting through an XwError. The round-trip and compression
 * tests go through both calls, and the compression test also fixes the exact size of the bytes
 * written. The malformed and TXT tests build raw packets by hand with header, u16, u32 and
 * recordHead, so the reader meets bytes the writer would never produce. Bad input must fail as a
 * whole: MalformedPacket with an empty message when reading, InvalidName with an empty packet when
 * writing.
 */
#include <QtTest>

#include "discovery/mdnsdefs.h"
#include "discovery/mdnspacket.h"

using namespace Mdns;

// Builds packets byte by byte for the hostile cases.
static QByteArray header(int qd, int an, int ns = 0, int ar = 0, quint16 flags = 0x8400)
{
    // The 12 bytes are the transaction id (left zero), the flags word, then the question, answer,
    // authority and additional counts, all big-endian; the default flags set the response and
    // authoritative bits, and the malformed rows pass 0 for query-shaped packets.
    QByteArray h(12, '\0');
    qToBigEndian<quint16>(flags, h.data() + 2);
    qToBigEndian<quint16>(quint16(qd), h.data() + 4);
    qToBigEndian<quint16>(quint16(an), h.data() + 6);
    qToBigEndian<quint16>(quint16(ns), h.data() + 8);
    qToBigEndian<quint16>(quint16(ar), h.data() + 10);
    return h;
}

static QByteArray u16(quint16 v)
{
    // For example, u16(502) yields the two bytes 0x01 0xF6, high byte first, as DNS wants.
    QByteArray b(2, '\0');
    qToBigEndian(v, b.data());
    return b;
}

static QByteArray u32(quint32 v)
{
    QByteArray b(4, '\0');
    qToBigEndian(v, b.data());
    return b;
}

// name "m.local." followed by the fixed fields of a record
static QByteArray recordHead(quint16 type, quint16 rdLength)
{
    // The nine name bytes are length 1 "m", length 5 "local" and the zero root label, then type,
    // class 1, TTL 120 and the stated data length: 19 bytes in all, and the caller appends the
    // data, or less of it in the broken cases.
    return QByteArray("\x01m\x05local\x00", 9) + u16(type) + u16(1) + u32(120) + u16(rdLength);
}

class TestMdnsPacket : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roundTrip();
    void compression();
    void malformed_data();
    void malformed();
    void txtEntries_data();
    void txtEntries();
    void unwritable_data();
    void unwritable();
    void foreignClassSkipped();
};

void TestMdnsPacket::roundTrip()
{
    Message m;
    m.setResponse(true);
    m.setTransactionId(0x1234);
    m.addQuery(Query("_x._tcp.local.", PTR, true));
    Record ptr("_x._tcp.local.", PTR, 4500);
    // The escaped dot and the space in the instance label must survive the trip, as must the same
    // name reused by SRV and TXT.
    ptr.setTarget("My\\.Module 1._x._tcp.local.");
    Record srv("My\\.Module 1._x._tcp.local.", SRV, 120, true);
    srv.setTarget("host-1.local.");
    srv.setPort(502);
    srv.setPriority(1);
    srv.setWeight(2);
    Record txt("My\\.Module 1._x._tcp.local.", TXT, 4500, true);
    txt.addAttribute("serial", "A-17");
    txt.addAttribute("flag", QByteArray());
    txt.addAttribute("empty", QByteArray(""));
    Record a("host-1.local.", A, 120, true);
    a.setAddress(QHostAddress("127.0.0.9"));
    Record aaaa("host-1.local.", AAAA, 120, true);
    aaaa.setAddress(QHostAddress("fe80::1:2"));
    // Type 99 has no decoder of its own, so its raw bytes must be carried through unchanged.
    Record other("host-1.local.", 99, 10);
    other.setRawData("\x01\x02\x03");
    for (const Record &r : {ptr, srv, txt, a})
        m.addRecord(r);
    m.addAdditionalRecord(aaaa);
    m.addAdditionalRecord(other);

    XwError err;
    const QByteArray packet = toPacket(m, err);
    QVERIFY2(err.isSuccess(), qPrintable(err.text()));
    const Message back = fromPacket(packet, err);
    QVERIFY2(err.isSuccess(), qPrintable(err.text()));
    QCOMPARE(back.transactionId(), quint16(0x1234));
    QVERIFY(back.isResponse());
    QCOMPARE(back.queries(), m.queries());
    QCOMPARE(back.records(), m.records());
    QCOMPARE(back.additionalRecords(), m.additionalRecords());
    QVERIFY(back.records().at(2).attributes().value("flag").isNull());
    QVERIFY(!back.records().at(2).attributes().value("empty").isNull());
}

void TestMdnsPacket::compression()
{
    // The second name repeats the first's suffix: it must be written as one
    // label and a pointer. Names differing in case are written out, so that
    // they read back as they were.
    Message m;
    m.addQuery(Query("_a._tcp.local.", PTR));
    m.addQuery(Query("B._a._tcp.local.", SRV));
    m.addQuery(Query("C._A._tcp.local.", SRV));
    XwError err;
    const QByteArray packet = toPacket(m, err);
    QVERIFY(err.isSuccess());
    // The first name costs 3 + 5 + 6 + 1 = 15 bytes, plus 4 for type and class; "B" then needs a
    // 2-byte label and a 2-byte pointer; "C._A" needs labels of 2 and 3 bytes and a pointer to
    // "_tcp.local.", because "_A" differs in case from "_a": 12 + 19 + 8 + 11 = 50 bytes.
    QCOMPARE(packet.size(), 12 + (15 + 4) + (2 + 2 + 4) + (2 + 3 + 2 + 4)); // "B" + pointer, "C._A" + pointer
    const Message back = fromPacket(packet, err);
    QVERIFY(err.isSuccess());
    QCOMPARE(back.queries(), m.queries());
}

void TestMdnsPacket::malformed_data()
{
    QTest::addColumn<QByteArray>("packet");
    const QByteArray ptrHead = QByteArray("\x01m\x05local\x00", 9) + u16(PTR) + u16(1) + u32(120);

    // Five bytes, shorter than the 12-byte header.
    QTest::newRow("short header") << QByteArray("\x00\x00\x84\x00\x00", 5);
    // The header promises 65535 answers, but only one record follows.
    QTest::newRow("absurd counts") << header(0, 0xFFFF) + recordHead(A, 4) + u32(1);
    // The pointer 0xC00C leads to offset 12, the very spot where it stands.
    QTest::newRow("compression loop") << header(1, 0, 0, 0, 0) + QByteArray("\xC0\x0C", 2) + u16(PTR) + u16(1);
    QTest::newRow("two-pointer loop")
        << header(2, 0, 0, 0, 0) + QByteArray("\x01" "a\xC0\x12", 4) + u16(PTR) + u16(1) + QByteArray("\xC0\x0C", 2) + u16(PTR) + u16(1);
    // The pointer leads to offset 1023, far past the end of the packet.
    QTest::newRow("pointer past the end") << header(1, 0, 0, 0, 0) + QByteArray("\xC3\xFF", 2) + u16(PTR) + u16(1);
    // Offset 2 lies inside the header, where no name can start.
    QTest::newRow("pointer into header") << header(1, 0, 0, 0, 0) + QByteArray("\xC0\x02", 2) + u16(PTR) + u16(1);
    // The second byte of the pointer is missing.
    QTest::newRow("pointer cut off") << header(1, 0, 0, 0, 0) + QByteArray("\x01" "a\xC0", 3);
    // The label claims 63 bytes, but only 3 follow.
    QTest::newRow("label past the end") << header(1, 0, 0, 0, 0) + QByteArray("\x3F" "abc", 4);
    // A length byte with top bits 01 is neither a plain label nor a pointer.
    QTest::newRow("extended label type") << header(1, 0, 0, 0, 0) + QByteArray("\x41" "a\x00", 3) + u16(PTR) + u16(1);
    QByteArray longName;
    for (int i = 0; i < 5; ++i)
        longName += char(60) + QByteArray(60, 'x');
    // Five labels of 60 bytes, each with its length byte, plus the root come to 306 bytes.
    QTest::newRow("name over 255 bytes") << header(1, 0, 0, 0, 0) + longName + QByteArray(1, '\0') + u16(PTR) + u16(1);
    // The data length says 40, but only 6 bytes follow.
    QTest::newRow("truncated rdata") << header(0, 1) + recordHead(TXT, 40) + QByteArray("\x05" "a=bcd", 6);
    // The name, type and class are present, but the TTL and data length are missing.
    QTest::newRow("truncated fixed fields") << header(0, 1) + QByteArray("\x01m\x05local\x00", 9) + u16(A) + u16(1);
    // An A record must hold exactly 4 bytes, and an AAAA record exactly 16.
    QTest::newRow("short A record") << header(0, 1) + recordHead(A, 3) + QByteArray("\x7f\x00\x01", 3);
    QTest::newRow("long AAAA record") << header(0, 1) + recordHead(AAAA, 17) + QByteArray(17, '\x01');
    // A zero-length label ends the target name early: the record data is not used up.
    QTest::newRow("zero-length label in target")
        << header(0, 1) + ptrHead + u16(6) + QByteArray("\x00\x03" "abc\x00", 6);
    // The target "a." needs 3 bytes, but the record allows 2.
    QTest::newRow("target past rdata") << header(0, 1) + ptrHead + u16(2) + QByteArray("\x01" "a\x00", 3);
    // The 5-byte string runs past the record's 3 bytes.
    QTest::newRow("TXT string past record") << header(0, 1) + recordHead(TXT, 3) + QByteArray("\x05" "ab", 3);
    // Priority, weight and port fill the 6 bytes, so no target name is left.
    QTest::newRow("SRV without target") << header(0, 1) + recordHead(SRV, 6) + QByteArray(6, '\0');
    // The first answer is whole, but the second is cut off inside its name.
    QTest::newRow("second record cut") << header(0, 2) + recordHead(A, 4) + u32(1) + QByteArray("\x01m\x05loc", 6);
}

void TestMdnsPacket::malformed()
{
    QFETCH(QByteArray, packet);
    XwError err;
    const Message m = fromPacket(packet, err);
    // A rejected packet must also leave nothing partly read in the returned message.
    QCOMPARE(err.code(), int(MalformedPacket));
    QCOMPARE(err.type(), QString("mdns"));
    QVERIFY(m.queries().isEmpty());
    QVERIFY(m.records().isEmpty());
    QVERIFY(m.additionalRecords().isEmpty());

    // Every prefix is dropped too, never read past.
    for (int n = 0; n < packet.size(); ++n) {
        XwError e;
        // Prefixes include the empty packet and every cut through the header, so no length may
        // make the reader succeed or overrun.
        fromPacket(packet.left(n), e);
        QVERIFY(e.isError());
    }
}

void TestMdnsPacket::txtEntries_data()
{
    QTest::addColumn<QByteArray>("strings");
    QTest::addColumn<QStringList>("expected"); // "key" for a boolean, "key=value" otherwise

    // The expected list is in key order, not packet order: "a=1" comes before "flag" although
    // "flag" is sent first.
    QTest::newRow("key without =") << QByteArray("\x04" "flag" "\x03" "a=1", 9) << QStringList{"a=1", "flag"};
    QTest::newRow("missing key ignored") << QByteArray("\x02" "=x" "\x03" "a=1", 7) << QStringList{"a=1"};
    QTest::newRow("first occurrence wins") << QByteArray("\x03" "a=1" "\x03" "a=2", 8) << QStringList{"a=1"};
    // Zero-length strings, each a single 0x00 byte, add no entry.
    QTest::newRow("empty strings skipped") << QByteArray("\x00\x00\x03" "b=2", 6) << QStringList{"b=2"};
    QTest::newRow("single zero byte") << QByteArray("\x00", 1) << QStringList{};
    // Only the first '=' splits, so the value keeps "b=c".
    QTest::newRow("value with =") << QByteArray("\x05" "a=b=c", 6) << QStringList{"a=b=c"};
    QTest::newRow("empty value") << QByteArray("\x02" "k=", 3) << QStringList{"k="};
}

void TestMdnsPacket::txtEntries()
{
    QFETCH(QByteArray, strings);
    QFETCH(QStringList, expected);
    // Each row becomes a single TXT answer whose data is exactly the row's strings.
    const QByteArray packet = header(0, 1) + recordHead(TXT, quint16(strings.size())) + strings;
    XwError err;
    const Message m = fromPacket(packet, err);
    QVERIFY2(err.isSuccess(), qPrintable(err.text()));
    QCOMPARE(m.records().size(), 1);
    QStringList got;
    const auto attributes = m.records().first().attributes();
    for (auto it = attributes.cbegin(); it != attributes.cend(); ++it)
        got << (it.value().isNull() ? QString(it.key()) : QString(it.key() + '=' + it.value()));
    QCOMPARE(got, expected);
}

void TestMdnsPacket::unwritable_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("txtKey");
    // Neither the empty label nor the 64-byte one can be written, since a label length is at most
    // 63.
    QTest::newRow("empty label") << QByteArray("a..local.") << QByteArray("k");
    QTest::newRow("label of 64") << QByteArray(64, 'x') + ".local." << QByteArray("k");
    QByteArray longName;
    // Five 60-byte labels, with their length bytes and the root, come to 306 bytes, above the 255
    // a name may hold.
    for (int i = 0; i < 5; ++i)
        longName += QByteArray(60, 'x') + '.';
    QTest::newRow("name over 255") << longName << QByteArray("k");
    // A TXT string has a single length byte, so "key=v" with a 300-byte key cannot fit.
    QTest::newRow("TXT entry over 255") << QByteArray("a.local.") << QByteArray(300, 'k');
    // A key holding '=' would be read back split at the wrong place.
    QTest::newRow("TXT key with =") << QByteArray("a.local.") << QByteArray("k=v");
}

void TestMdnsPacket::unwritable()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, txtKey);
    Message m;
    Record r(name, TXT, 10);
    r.addAttribute(txtKey, "v");
    m.addRecord(r);
    XwError err;
    // Writing fails as a whole: no partial packet is returned.
    QVERIFY(toPacket(m, err).isEmpty());
    QCOMPARE(err.code(), int(InvalidName));
}

void TestMdnsPacket::foreignClassSkipped()
{
    // An OPT-like record of another class is passed over, the rest kept.
    const QByteArray packet = header(0, 2) + QByteArray(1, '\0') + u16(41) + u16(1440) + u32(0) + u16(0)
        + recordHead(A, 4) + u32(0x7f000001);
    XwError err;
    const Message m = fromPacket(packet, err);
    QVERIFY(err.isSuccess());
    QCOMPARE(m.records().size(), 1);
    QCOMPARE(m.records().first().address(), QHostAddress("127.0.0.1"));
}

QTEST_GUILESS_MAIN(TestMdnsPacket)
#include "tst_mdnspacket.moc"
