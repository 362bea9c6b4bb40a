/*
 * Runs whole firmware files through parseFirmwareFile and checks the error code, the error text
 * and the FirmwareInfo it fills. The files are GnuPG-signed fixtures, variants of them cut or
 * spliced by hand, and messages signed here with the FwTest builder. Each one is written to a
 * temporary directory by write() and is also fed straight to FwFileParser by outcomeInChunks at
 * several chunk sizes, which must reach the same outcome. Other slots cover a literal packet that
 * ends exactly at a chunk end, the signing-key path read from QSettings, and files that cannot be
 * opened or read.
 */
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "firmware/firmwarefileparser.h"
#include "firmware/fwerrors.h"
#include "firmware/fwfileparser.h"
#include "firmware/fwsigningkey.h"
#include "fwtestbuilder.h"
#include "fwtestfixtures.h"

using namespace FwTest;
using FwFixtures::fixture;

namespace {

// Key file names under keys/; E3 is a second 2048-bit key, and e3PrivateKey signs the messages
// built in parse_data.
const QString Gpg2048 = QStringLiteral("test-gpg-rsa2048-public.pem");
const QString Gpg3072 = QStringLiteral("test-gpg-rsa3072-public.pem");
const QString E3 = QStringLiteral("test-e3-rsa2048-public.pem");

// What parseFirmwareFile would report, with the parser fed in chunks of
// `chunk` bytes instead of 4096: the file code and, for -1, the parse code.
QPair<int, int> outcomeInChunks(const QByteArray &bytes, const FwRsaPublicKey &key, int chunk)
{
    FwParserCallbacks cb;
    // The parser asks for its key through this callback, which only casts the user pointer back.
    cb.publicKey = [](void *user) { return static_cast<const FwRsaPublicKey *>(user); };
    // The user pointer is a plain void *, so const is cast away; the callback only hands it back
    // as const.
    FwFileParser parser(cb, const_cast<FwRsaPublicKey *>(&key));
    int answer = FwFileParser::MoreData;
    bool done = false;
    // The last piece is trimmed by qMin: 10 bytes in chunks of 7 are fed as 7 and then 3. Feeding
    // ends early once the parser reports that it has stopped.
    for (qsizetype pos = 0; pos < bytes.size() && !parser.isStopped(); pos += chunk) {
        answer = parser.feed(bytes.constData() + pos, size_t(qMin<qsizetype>(chunk, bytes.size() - pos)));
        // A negative answer is the parser's own code, returned beside ParseError as the -1 rows of
        // parse_data expect.
        if (answer < 0)
            return {FwErrors::ParseError, answer};
        // Only the answer to the last chunk fed counts, so a Done that is followed by another
        // answer no longer counts.
        done = answer == FwFileParser::Done;
    }
    if (!done)
        return {FwErrors::NoValidEnd, 0};
    // The signature is judged only after every byte has been fed and the last answer was Done.
    return {parser.signatureVerified() ? 0 : int(FwErrors::NoValidSignature), 0};
}

PKey e3PrivateKey()
{
    return readPrivateKey(FwFixtures::keyPath(QStringLiteral("test-e3-rsa2048-private.pem")));
}

} // namespace

class TestFirmwareFileParser : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void parse_data();
    void parse();
    void boundaryFallsOnChunk();
    void configuredKey();
    void missingFile();

private:
    // Each row's file lands here; QTemporaryDir removes the directory with the test object.
    QTemporaryDir m_dir;
    QString write(const QByteArray &bytes);
    // Counter behind write(), which names the files f1.zfw, f2.zfw and so on so that rows never
    // share a file.
    int m_files = 0;
};

void TestFirmwareFileParser::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Fails once here, rather than in every row, when the fixtures cannot be found.
    QVERIFY2(QFile::exists(fixture("valid-rsa2048-sha256.zfw")), "ZV_SOURCE_DIR must point at the sources");
}

QString TestFirmwareFileParser::write(const QByteArray &bytes)
{
    const QString path = m_dir.filePath(QStringLiteral("f%1.zfw").arg(++m_files));
    QFile f(path);
    // An open failure or a short write gives an empty path, which parse() rejects with QVERIFY.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return {};
    return path;
}

void TestFirmwareFileParser::parse_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("code");      // file error code, 0 on success
    QTest::addColumn<int>("parseCode"); // for -1
    // True where the file carries sampleMetafile, so that the filled info must equal
    // FwFixtures::sampleInfo.
    QTest::addColumn<bool>("sampleInfo");

    auto gpg = [](const char *name) { return FwFixtures::read(fixture(QString::fromLatin1(name))); };

    // Signed by GnuPG.
    QTest::newRow("gpg 2048 sha256") << gpg("valid-rsa2048-sha256.zfw") << Gpg2048 << 0 << 0 << true;
    QTest::newRow("gpg 2048 sha1") << gpg("valid-rsa2048-sha1.zfw") << Gpg2048 << 0 << 0 << true;
    QTest::newRow("gpg 2048 sha224") << gpg("valid-rsa2048-sha224.zfw") << Gpg2048 << 0 << 0 << true;
    QTest::newRow("gpg 3072 sha256") << gpg("valid-rsa3072-sha256.zfw") << Gpg3072 << 0 << 0 << true;
    QTest::newRow("gpg 3072 sha1") << gpg("valid-rsa3072-sha1.zfw") << Gpg3072 << 0 << 0 << true;
    QTest::newRow("gpg 3072 sha224") << gpg("valid-rsa3072-sha224.zfw") << Gpg3072 << 0 << 0 << true;
    // A wrong key gives parse code -214 whether or not its modulus has the size of the signing
    // key.
    QTest::newRow("another key, other size") << gpg("valid-rsa3072-sha256.zfw") << Gpg2048 << -1 << -214 << false;
    QTest::newRow("another key, same size") << gpg("valid-rsa2048-sha256.zfw") << E3 << -1 << -214 << false;
    QTest::newRow("no end record") << gpg("noend-rsa2048-sha256.zfw") << Gpg2048 << -1 << -213 << false;
    QTest::newRow("data hash mismatch") << gpg("badhash-rsa2048-sha256.zfw") << Gpg2048 << -1 << -212 << false;
    QTest::newRow("critical unknown 8-byte option")
        << gpg("critical8-rsa2048-sha256.zfw") << Gpg2048 << -1 << -205 << false;
    QTest::newRow("non-critical 200-byte option skipped")
        << gpg("noncritical200-rsa2048-sha256.zfw") << Gpg2048 << 0 << 0 << true;
    QTest::newRow("critical 200-byte option")
        << gpg("critical200-rsa2048-sha256.zfw") << Gpg2048 << -1 << -206 << false;
    // The literal data of this file ends exactly at 4096 bytes; boundaryFallsOnChunk checks that.
    QTest::newRow("literal ends on a chunk boundary")
        << gpg("boundary-rsa2048-sha256.zfw") << Gpg2048 << 0 << 0 << false;
    // A signature value with fewer bytes than the modulus must still verify.
    QTest::newRow("signature value shorter than the modulus")
        << gpg("shortsig-rsa2048-sha256.zfw") << Gpg2048 << 0 << 0 << false;

    const QByteArray valid = gpg("valid-rsa2048-sha256.zfw");
    // The bare metafile, with no OpenPGP packets around it.
    QTest::newRow("not OpenPGP") << sampleMetafile() << Gpg2048 << -4 << 0 << false;
    QTest::newRow("truncated in the signature") << valid.left(valid.size() - 10) << Gpg2048 << -5 << 0 << false;
    QTest::newRow("truncated in the literal data") << valid.left(600) << Gpg2048 << -5 << 0 << false;
    // 15 bytes are exactly the one-pass packet: an old-format 2-byte header and a 13-byte body.
    QTest::newRow("only the one-pass packet") << valid.left(15) << Gpg2048 << -4 << 0 << false;
    QTest::newRow("empty file") << QByteArray() << Gpg2048 << -5 << 0 << false;
    // Tag 10 is the OpenPGP marker packet; one after the signature must be skipped.
    QTest::newRow("trailing packet skipped") << valid + packet(10, "PGP") << Gpg2048 << 0 << 0 << true;
    QTest::newRow("bytes in front") << QByteArray("\x00", 1) + valid << Gpg2048 << -4 << 0 << false;

    // Signed here, for the header forms and signature versions GnuPG does
    // not write.
    const PKey key = e3PrivateKey();
    const QByteArray meta = sampleMetafile();
    SignOptions o;
    // SignOptions accumulate from row to row until reset with o = {}: "v3 new headers" keeps
    // newFormat from the row before, and "v3 sha1" keeps sigVersion 3.
    QTest::newRow("v4 old headers") << signedMessage(meta, key.get(), o) << E3 << 0 << 0 << true;
    o.newFormat = true;
    QTest::newRow("v4 new headers") << signedMessage(meta, key.get(), o) << E3 << 0 << 0 << true;
    o.sigVersion = 3;
    QTest::newRow("v3 new headers") << signedMessage(meta, key.get(), o) << E3 << 0 << 0 << true;
    o.newFormat = false;
    o.hash = Sha1;
    QTest::newRow("v3 sha1") << signedMessage(meta, key.get(), o) << E3 << 0 << 0 << true;
    o = {};
    // The PKCS#1 DigestInfo is written without the NULL parameters of its AlgorithmIdentifier;
    // both forms must verify.
    o.digestInfoNull = false;
    QTest::newRow("DigestInfo without NULL") << signedMessage(meta, key.get(), o) << E3 << 0 << 0 << true;
    o.hash = Sha224;
    QTest::newRow("DigestInfo without NULL sha224") << signedMessage(meta, key.get(), o) << E3 << 0 << 0 << true;
    o = {};
    // OpenPGP public-key algorithm 3 is RSA sign-only, which must be accepted like algorithm 1.
    o.keyAlgorithm = 3;
    QTest::newRow("RSA sign-only algorithm") << signedMessage(meta, key.get(), o) << E3 << 0 << 0 << true;

    o = {};
    // Notation data (20) with two-octet and five-octet subpacket lengths;
    // the long one is hashed as it streams by.
    o.extraHashed = QByteArray("\xc0\x48\x14", 3) + QByteArray(263, 'n') + QByteArray("\xff\x00\x00\x02\x59\x14", 6)
                    + QByteArray(600, 'N');
    QTest::newRow("long hashed subpackets") << signedMessage(meta, key.get(), o) << E3 << 0 << 0 << true;
    // The subpacket still claims 601 bytes, but only its type byte and 599 more follow, so it runs
    // one byte past the hashed area.
    o.extraHashed = QByteArray("\xff\x00\x00\x02\x59\x14", 6) + QByteArray(599, 'N');
    QTest::newRow("subpacket longer than its area") << signedMessage(meta, key.get(), o) << E3 << -4 << 0 << false;
    o = {};
    // The one-pass packet names SHA-1 while the signature keeps its default hash.
    o.onePassHash = Sha1;
    QTest::newRow("one-pass and signature differ") << signedMessage(meta, key.get(), o) << E3 << -4 << 0 << false;
    o = {};
    o.onePass = false;
    QTest::newRow("no one-pass packet") << signedMessage(meta, key.get(), o) << E3 << -4 << 0 << false;
    o = {};
    // Algorithm 17 is DSA, which is rejected.
    o.keyAlgorithm = 17;
    QTest::newRow("DSA signature") << signedMessage(meta, key.get(), o) << E3 << -4 << 0 << false;
    o = {};
    o.hash = 3; // RIPEMD-160
    QTest::newRow("unsupported hash") << signedMessage(meta, key.get(), o) << E3 << -4 << 0 << false;
    // The same metafile, with an empty record added before a new end record in place of its last 8
    // bytes. The signature covers this while the message carries meta, so the check fails with
    // -214.
    const QByteArray other = meta.left(meta.size() - 8) + record(Empty, 0, {}) + endRecord();
    o = {};
    o.signedContent = &other;
    QTest::newRow("signature over other content") << signedMessage(meta, key.get(), o) << E3 << -1 << -214 << false;

    const QByteArray good = signedMessage(meta, key.get());
    const qsizetype literalAt = 15; // after the one-pass packet (old format, 13 bytes)
    QByteArray indeterminate = good;
    // 0x80 | (11 << 2) | 3 = 0xaf: an old-format header for tag 11, literal data, with length type
    // 3, indeterminate.
    indeterminate[literalAt] = char(0x80 | (11 << 2) | 3);
    QTest::newRow("indeterminate length") << indeterminate << E3 << -4 << 0 << false;
    // c0 | 11 = 0xcb is the new-format literal header, and the length byte 0xe0 is a partial body
    // length of 1 << 0 = 1 byte. It replaces the old 3-byte header, a tag byte and a two-octet
    // length.
    QByteArray partial = good.left(literalAt) + QByteArray("\xcb\xe0", 2) + good.mid(literalAt + 3);
    QTest::newRow("partial body length") << partial << E3 << -4 << 0 << false;
    QByteArray text = good;
    // The first body byte of literal data gives its format; 'b' is binary, and 't' (text) is
    // rejected.
    text[literalAt + 3] = 't';
    QTest::newRow("text literal") << text << E3 << -4 << 0 << false;
    // Rebuilds the literal packet (format 'b', an 8-byte file name, a 4-byte zero date and then
    // meta) only to learn its length, and so where the signature starts.
    const qsizetype literalEnd =
        literalAt + packet(11, QByteArray("b\x08" "fw.metaf", 10) + QByteArray(4, '\0') + meta).size();
    // 0x89 = 0x80 | (2 << 2) | 1, an old-format signature packet with a two-octet length.
    QCOMPARE(uchar(good.at(literalEnd)), uchar(0x89)); // the signature packet
    QTest::newRow("second literal packet")
        << good.left(literalEnd) + packet(11, QByteArray("b\0\0\0\0\0", 6) + meta) + good.mid(literalEnd)
        << E3 << -4 << 0 << false;
    QTest::newRow("signature before the literal data")
        << good.left(literalAt) + good.mid(literalEnd) + good.mid(literalAt, literalEnd - literalAt) << E3 << -4 << 0
        << false;
}

void TestFirmwareFileParser::parse()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, key);
    QFETCH(int, code);
    QFETCH(int, parseCode);
    QFETCH(bool, sampleInfo);

    const FwRsaPublicKey publicKey = FwFixtures::key(key);
    QVERIFY(!publicKey.isNull());
    const QString path = write(bytes);
    QVERIFY(!path.isEmpty());

    FirmwareInfo before;
    // A marker value in versionText: on failure info must come back equal to before, so
    // parseFirmwareFile must not have touched it.
    before.versionText = QStringLiteral("untouched");
    FirmwareInfo info = before;
    XwError err;
    parseFirmwareFile(path, publicKey, err, info);

    QCOMPARE(err.code(), code);
    if (code == 0) {
        // On success versionText must have been overwritten by the file's own text.
        QVERIFY(!info.versionText.isEmpty() && info.versionText != before.versionText);
        if (sampleInfo)
            QCOMPARE(info, FwFixtures::sampleInfo());
    } else {
        QCOMPARE(err.type(), QStringLiteral("ferro-fw-parser"));
        QCOMPARE(info, before);
    }
    if (code == -1)
        QCOMPARE(err.text(), QStringLiteral("Firmware file parse error %1: %2")
                                 .arg(parseCode)
                                 .arg(FwErrors::parseCodeText(parseCode)));

    // The outcome must not depend on where chunks happen to end.
    for (int chunk : {1, 7, 512, 4096}) {
        const QPair<int, int> outcome = outcomeInChunks(bytes, publicKey, chunk);
        QCOMPARE(outcome.first, code);
        QCOMPARE(outcome.second, parseCode);
    }
}

void TestFirmwareFileParser::boundaryFallsOnChunk()
{
    // The fixture is only worth its name while the literal data packet
    // ends exactly at 4096 bytes: the parser then answers done at the end
    // of the first chunk, before the signature was read.
    const QByteArray bytes = FwFixtures::read(fixture("boundary-rsa2048-sha256.zfw"));
    QVERIFY(bytes.size() > 4096);
    const FwRsaPublicKey key = FwFixtures::key(Gpg2048);
    FwParserCallbacks cb;
    cb.publicKey = [](void *user) { return static_cast<const FwRsaPublicKey *>(user); };
    FwFileParser parser(cb, const_cast<FwRsaPublicKey *>(&key));
    QCOMPARE(parser.feed(bytes.constData(), 4096), int(FwFileParser::Done));
    QVERIFY(parser.signatureAnnounced());
    QVERIFY(!parser.signatureComplete());
    // The rest of the file, the signature, answers Done again and only then verifies.
    QCOMPARE(parser.feed(bytes.constData() + 4096, size_t(bytes.size() - 4096)), int(FwFileParser::Done));
    QVERIFY(parser.signatureVerified());
}

void TestFirmwareFileParser::configuredKey()
{
    const QString path = fixture("valid-rsa2048-sha256.zfw");
    // Opens the user-scope INI settings under these organisation and application names, which are
    // assumed to be where FwSigningKey reads PathKey.
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, "Norvel", "ZV Configurator");

    // No key named: the built-in one, which did not sign the fixture.
    settings.remove(FwSigningKey::PathKey);
    settings.sync();
    FirmwareInfo info;
    XwError err;
    // This overload takes no key, so the one named in settings, or the built-in one, is used.
    parseFirmwareFile(path, err, info);
    QCOMPARE(err.code(), -1);
    QVERIFY(err.text().contains("-214"));

    settings.setValue(FwSigningKey::PathKey, FwFixtures::keyPath(Gpg2048));
    settings.sync();
    err.clear();
    parseFirmwareFile(path, err, info);
    QCOMPARE(err, XwError());
    QCOMPARE(info, FwFixtures::sampleInfo());

    // A named key that cannot be read is an error, not a silent fallback.
    for (const QString &bad : {m_dir.filePath("none.pem"), FwFixtures::keyPath("test-e3-rsa2048-private.pem"), path}) {
        settings.setValue(FwSigningKey::PathKey, bad);
        settings.sync();
        err.clear();
        parseFirmwareFile(path, err, info);
        QCOMPARE(err.code(), -6);
        QVERIFY(err.text().contains(bad));
    }
    settings.remove(FwSigningKey::PathKey);
    QVERIFY(!FwSigningKey::builtIn().isNull());
    // 256 bytes: the built-in key has a 2048-bit modulus.
    QCOMPARE(FwSigningKey::builtIn().modulusSize(), size_t(256));
}

void TestFirmwareFileParser::missingFile()
{
    const QString path = m_dir.filePath("absent.zfw");
    FirmwareInfo info;
    XwError err;
    parseFirmwareFile(path, FwFixtures::key(Gpg2048), err, info);
    QCOMPARE(err.code(), -2);
    QCOMPARE(err.text(), QStringLiteral("Cannot open firmware file: %1").arg(path));

    // A file that opens but cannot be read.
    if (QFile::exists("/proc/self/mem")) {
        err.clear();
        parseFirmwareFile("/proc/self/mem", FwFixtures::key(Gpg2048), err, info);
        QCOMPARE(err.code(), -3);
        QCOMPARE(err.text(), QStringLiteral("Firmware file read error"));
        // An error is put in place for the step below. Where the block was skipped, err still
        // holds -2 from the missing file, so the checks below hold either way.
        err = XwError(-2, "ferro-fw-parser", "earlier");
    }

    // The first error wins: nothing is done once err holds one.
    parseFirmwareFile(fixture("valid-rsa2048-sha256.zfw"), FwFixtures::key(Gpg2048), err, info);
    QCOMPARE(err.code(), -2);
    // info stays default-constructed: the earlier failures left it untouched, and so does this
    // call.
    QCOMPARE(info, FirmwareInfo());
}

QTEST_GUILESS_MAIN(TestFirmwareFileParser)
#include "tst_firmwarefileparser.moc"
