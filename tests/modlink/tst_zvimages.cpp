// The byte images of the protocol: frames, information block, interface
// settings, CRC and the key settings.
#include <QtTest>

#include "modlink/zvcommandrequest.h"
#include "modlink/zvcommandresponse.h"
#include "modlink/zvcrc32.h"
#include "modlink/zvlinkkeys.h"
#include "modlink/zvmoduleifacesettings.h"
#include "modlink/zvmoduleinfoblock.h"
#include "modlink/zvproto.h"

// Each private slot is one QtTest function; a slot ending in _data feeds its rows to the slot with
// the same stem.
class TestZvImages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void crc32();
    void requestFrame();
    void registerImage();
    void responseDeclaredLengthBeyondWindow();
    void infoBlockFields();
    void ifaceImageLayout();
    void ifaceNameCut_data();
    void ifaceNameCut();
    void ifaceShortImage();
    void linkKeysFromSettings_data();
    void linkKeysFromSettings();
};

void TestZvImages::crc32()
{
    // 0xCBF43926 is the standard CRC-32 check value for "123456789", and empty input must give 0.
    QCOMPARE(ZvCrc32::of("123456789"), 0xCBF43926u);
    QCOMPARE(ZvCrc32::of(QByteArray()), 0u);
    // update continues a running CRC from a finished value of of(): adding "56789" to the CRC of
    // "1234" must match the CRC of the whole string.
    QCOMPARE(ZvCrc32::update(ZvCrc32::of("1234"), "56789", 5), 0xCBF43926u);
}

void TestZvImages::requestFrame()
{
    ZvCommandRequest request;
    request.signature = ZvProto::Signature;
    request.code = 0x1011;
    request.sequence = 0x0102;
    request.data = QByteArray(1, 'x');
    // Reading the hex: the signature bytes come first, then code 0x1011 as 11 10 and sequence
    // 0x0102 as 02 01, both low byte first, then eight zero bytes, then the data byte 'x' (78).
    QCOMPARE(request.toBytes().toHex(), QByteArray("4d43565a11100201" "0000000000000000" "78"));
    // 16 header bytes plus 1 data byte make 17, which rounds up to 9 two-byte registers.
    QCOMPARE(request.registerCount(), 9);
    request.data = QByteArray(220, 'x');
    // 16 + 220 = 236 bytes, which is exactly 118 registers.
    QCOMPARE(request.registerCount(), 118);
}

void TestZvImages::registerImage()
{
    const quint16 regs[] = {0x3412, 0x0056};
    // Each register goes out low byte first: 0x3412 becomes 12 34 and 0x0056 becomes 56 00.
    QCOMPARE(ZvProto::registersToBytes(regs, 2).toHex(), QByteArray("12345600"));
    quint16 back[2] = {0xFFFF, 0xFFFF};
    // Three bytes fill register 0 with 12 34 and leave only the low byte 56 for register 1.
    ZvProto::bytesToRegisters(QByteArray::fromHex("123456"), back);
    QCOMPARE(back[0], quint16(0x3412));
    QCOMPARE(back[1], quint16(0x0056)); // odd length padded with zero
}

void TestZvImages::responseDeclaredLengthBeyondWindow()
{
    ZvCommandResponse response;
    response.status = 2;
    response.dataLength = 500;
    response.data = QByteArray(300, 'a');
    const QByteArray window = response.toBytes();
    // toBytes always yields the fixed WindowSize image, whatever dataLength claims.
    QCOMPARE(window.size(), ZvProto::WindowSize);
    ZvCommandResponse back;
    QVERIFY(ZvCommandResponse::fromBytes(window, back));
    QCOMPARE(back.dataLength, quint16(500));
    // The declared length 500 survives the round trip, but only 220 data bytes fit in the window,
    // so readers must not take dataLength as the size of data.
    QCOMPARE(back.data.size(), 220);
}

void TestZvImages::infoBlockFields()
{
    // The image is 192 bytes with fields at fixed offsets: the serial at 0x20 (32 bytes), the
    // firmware text at 0x40, and 16-bit codes at 0x56, 0x58, 0x5A and 0x5C.
    QByteArray image(192, '\0');
    image.replace(0x20, 32, QByteArray(32, 'S')); // no terminator: ends at the field
    image.replace(0x40, 5, "2.1.7");
    image[0x56] = 1;
    image[0x58] = 2;
    image[0x5A] = 0x01;
    image[0x5B] = 0x01;
    image[0x5C] = 3;
    ZvModuleInfoBlock block;
    QVERIFY(ZvModuleInfoBlock::fromImage(image, block));
    QCOMPARE(block.serial, QString(32, QLatin1Char('S')));
    QCOMPARE(block.firmwareVersion, QStringLiteral("2.1.7"));
    QCOMPARE(block.systemCode, quint16(1));
    QCOMPARE(block.typeCode, quint16(2));
    // Bytes 0x5A = 1 and 0x5B = 1 read back as 0x101, so the 16-bit fields are little-endian.
    QCOMPARE(block.modificationCode, quint16(0x101));
    QCOMPARE(block.revision, quint16(3));
    // toImage must reproduce every byte, including the zero bytes no field set.
    QCOMPARE(block.toImage(), image);
    // One byte short of 192 is refused.
    QVERIFY(!ZvModuleInfoBlock::fromImage(image.left(191), block));
}

void TestZvImages::ifaceImageLayout()
{
    ZvModuleIfaceSettings s;
    s.instName = QStringLiteral("pump-7");
    s.ipAddr = QHostAddress(QStringLiteral("10.1.2.3"));
    s.ipMask = QHostAddress(QStringLiteral("255.255.0.0"));
    s.ipGate = QHostAddress(QStringLiteral("10.1.0.254"));
    s.autoIpEn = true;
    s.tcpPort = 0x1F6;
    const QByteArray image = s.toImage();
    QCOMPARE(image.size(), 88);
    // The image opens with a 32-bit little-endian word of 1, and the name field follows at offset
    // 4, running to 0x44.
    QCOMPARE(image.left(4).toHex(), QByteArray("01000000"));
    QCOMPARE(image.mid(4, 7), QByteArray("pump-7\0", 7));
    QCOMPARE(image.mid(0x44, 12).toHex(), QByteArray("0a010203ffff00000a0100fe"));
    // Two little-endian 32-bit words follow at 0x50: a 1, then port 0x1F6 as f6 01 00 00.
    QCOMPARE(image.mid(0x50, 8).toHex(), QByteArray("01000000f6010000"));

    ZvModuleIfaceSettings back;
    QVERIFY(ZvModuleIfaceSettings::fromImage(image, back));
    QCOMPARE(back, s);

    // No gateway travels as zero and comes back as none.
    s.ipGate = QHostAddress();
    QVERIFY(ZvModuleIfaceSettings::fromImage(s.toImage(), back));
    QVERIFY(back.ipGate.isNull());
}

void TestZvImages::ifaceNameCut_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("bytes");
    // The name field holds up to 64 bytes of UTF-8 and needs no terminator when it is full.
    QTest::newRow("64 ascii, no terminator") << QString(64, QLatin1Char('a')) << 64;
    QTest::newRow("65 ascii") << QString(65, QLatin1Char('a')) << 64;
    // 63 + a 2-byte character would end at byte 65: cut before it.
    QTest::newRow("2-byte straddling") << QString(63, QLatin1Char('a')) + QString::fromUtf8("é") << 63;
    // 62 bytes plus the 3-byte euro sign would need 65, so the field stops at 62 and the trailing
    // "x" goes too.
    QTest::newRow("3-byte straddling") << QString(62, QLatin1Char('a')) + QString::fromUtf8("€x") << 62;
    // 61 + 3 is exactly 64, so the euro sign fits and only the "x" is cut.
    QTest::newRow("3-byte fits exactly") << QString(61, QLatin1Char('a')) + QString::fromUtf8("€x") << 64;
    QTest::newRow("4-byte straddling") << QString(61, QLatin1Char('a')) + QString::fromUtf8("😀") << 61;
    // 40 two-byte characters are 80 bytes, and the first 32 fill all 64.
    QTest::newRow("all 2-byte") << QString(40, QChar(0x00E9)) << 64;
    // 30 three-byte characters are 90 bytes; 21 of them make 63, and a 22nd would reach 66.
    QTest::newRow("all 3-byte") << QString(30, QChar(0x20AC)) << 63;
}

void TestZvImages::ifaceNameCut()
{
    QFETCH(QString, name);
    QFETCH(int, bytes);
    const QByteArray field = ZvModuleIfaceSettings::nameField(name);
    QCOMPARE(field.size(), bytes);
    // The field must be a prefix of the full UTF-8, so the cut only drops a tail and never alters
    // bytes.
    QVERIFY(name.toUtf8().startsWith(field));

    ZvModuleIfaceSettings s;
    s.instName = name;
    ZvModuleIfaceSettings back;
    QVERIFY(ZvModuleIfaceSettings::fromImage(s.toImage(), back));
    QCOMPARE(back.instName.toUtf8(), field); // whole characters only, no U+FFFD
}

void TestZvImages::ifaceShortImage()
{
    ZvModuleIfaceSettings s;
    s.instName = QStringLiteral("kept");
    const ZvModuleIfaceSettings before = s;
    ZvModuleIfaceSettings other;
    other.instName = QStringLiteral("other");
    // 87 bytes is one short of the 88-byte image, so fromImage must fail.
    QVERIFY(!ZvModuleIfaceSettings::fromImage(other.toImage().left(87), s));
    // A failed fromImage must leave its target exactly as it was, not partly filled from the
    // image.
    QCOMPARE(s, before);
}

void TestZvImages::linkKeysFromSettings_data()
{
    QTest::addColumn<QString>("resetHex");
    QTest::addColumn<QString>("bootHex");
    QTest::addColumn<QByteArray>("reset");
    QTest::addColumn<QByteArray>("boot");
    // Fallback rows compare against defaults() itself, so this test does not depend on the default
    // key bytes.
    const ZvLinkKeys d = ZvLinkKeys::defaults();
    QTest::newRow("absent") << QString() << QString() << d.resetKey << d.bootModeKey;
    // Upper-case hex digits decode to the same bytes as the lower-case form.
    QTest::newRow("valid") << "00112233445566778899AABBCCDDEEFF" << "0102030405060708"
                           << QByteArray::fromHex("00112233445566778899aabbccddeeff")
                           << QByteArray::fromHex("0102030405060708");
    // The reset key needs 32 hex digits (16 bytes) and the boot-mode key 16 (8 bytes); any other
    // length falls back to the default for that key.
    QTest::newRow("wrong length") << "0011" << "010203040506070809" << d.resetKey << d.bootModeKey;
    QTest::newRow("not hex") << "zz112233445566778899aabbccddeeff" << "01020304050607xx" << d.resetKey
                             << d.bootModeKey;
}

void TestZvImages::linkKeysFromSettings()
{
    QFETCH(QString, resetHex);
    QFETCH(QString, bootHex);
    QFETCH(QByteArray, reset);
    QFETCH(QByteArray, boot);
    // Each row gets its own empty INI file in a temporary directory, so no row sees another row's
    // keys.
    QTemporaryDir dir;
    QSettings settings(dir.filePath(QStringLiteral("keys.ini")), QSettings::IniFormat);
    // An empty string means the key is absent, so nothing is written for it.
    if (!resetHex.isEmpty())
        settings.setValue(QStringLiteral("ZvLink/ResetKey"), resetHex);
    if (!bootHex.isEmpty())
        settings.setValue(QStringLiteral("ZvLink/BootModeKey"), bootHex);
    const ZvLinkKeys keys = ZvLinkKeys::fromSettings(settings);
    QCOMPARE(keys.resetKey, reset);
    QCOMPARE(keys.bootModeKey, boot);
    // The key sizes hold for every row, including the fallbacks.
    QCOMPARE(keys.resetKey.size(), 16);
    QCOMPARE(keys.bootModeKey.size(), 8);
}

QTEST_GUILESS_MAIN(TestZvImages)
#include "tst_zvimages.moc"
