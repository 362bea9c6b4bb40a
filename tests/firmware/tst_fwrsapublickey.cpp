/*
 * Tests RSA signature checking with PKCS#1 v1.5 encodings against a 2048-bit key pair loaded from
 * fixtures. The test helpers build each block, and the raw private-key operation turns it into a
 * signature, so each case fixes exactly which bytes verify must judge. Well-formed encodings for
 * three hashes must pass, both with and without NULL parameters. Tampered blocks, a mismatched
 * hash and a cube-root forgery built with BIGNUM arithmetic must fail. initTestCase loads the keys
 * that every later slot uses.
 */
#include <QtTest>

#include <openssl/bn.h>

#include "firmware/fwrsapublickey.h"
#include "fwtestbuilder.h"
#include "fwtestfixtures.h"

using namespace FwTest;

namespace {

// Gives the array's bytes as the unsigned pointer that the OpenSSL and FwRsaPublicKey calls take;
// the array must outlive the pointer.
const uchar *bytes(const QByteArray &b)
{
    return reinterpret_cast<const uchar *>(b.constData());
}

// floor(cbrt(n)) by Newton's method from above.
QByteArray cubeRootOf(const QByteArray &value, int size)
{
    BN_CTX *ctx = BN_CTX_new();
    BIGNUM *n = BN_bin2bn(bytes(value), int(value.size()), nullptr);
    BIGNUM *x = BN_new();
    BIGNUM *y = BN_new();
    BIGNUM *t = BN_new();
    BIGNUM *three = BN_new();
    BN_set_word(three, 3);
    // Starts at 2^ceil(bits/3), which is above the cube root, so each step moves down. For
    // example, n = 30 has 5 bits, so x = 4; then y = (8 + 30/16)/3 = 3; then y = (6 + 30/9)/3 = 3,
    // which is not below x, so 3 is returned.
    BN_set_bit(x, (BN_num_bits(n) + 2) / 3);
    for (;;) {
        BN_sqr(t, x, ctx);
        BN_div(t, nullptr, n, t, ctx); // n / x^2
        BN_lshift1(y, x);
        BN_add(y, y, t);
        BN_div(y, nullptr, y, three, ctx);
        // Stops once a step no longer decreases; with integer division the last x is then the
        // floor of the cube root.
        if (BN_cmp(y, x) >= 0)
            break;
        BN_copy(x, y);
    }
    QByteArray out(size, '\0');
    // Writes the root big-endian, left-padded with zeros to size bytes, which is the form verify
    // takes as a signature.
    BN_bn2binpad(x, reinterpret_cast<uchar *>(out.data()), size);
    for (BIGNUM *b : {n, x, y, t, three})
        BN_free(b);
    BN_CTX_free(ctx);
    return out;
}

QByteArray cube(const QByteArray &value, int size)
{
    BN_CTX *ctx = BN_CTX_new();
    BIGNUM *s = BN_bin2bn(bytes(value), int(value.size()), nullptr);
    BIGNUM *c = BN_new();
    // Squares s and then multiplies by s. The result is padded like the root so its bytes line up
    // with the target for startsWith.
    BN_sqr(c, s, ctx);
    BN_mul(c, c, s, ctx);
    QByteArray out(size, '\0');
    BN_bn2binpad(c, reinterpret_cast<uchar *>(out.data()), size);
    BN_free(s);
    BN_free(c);
    BN_CTX_free(ctx);
    return out;
}

} // namespace

class TestFwRsaPublicKey : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void encodings_data();
    void encodings();
    void smallExponentForgery();
    void keys();

private:
    // Private half of the test key, used only to produce signatures over chosen blocks.
    PKey m_private;
    FwRsaPublicKey m_key;
};

void TestFwRsaPublicKey::initTestCase()
{
    m_private = readPrivateKey(FwFixtures::keyPath("test-e3-rsa2048-private.pem"));
    QVERIFY(m_private);
    m_key = FwFixtures::key("test-e3-rsa2048-public.pem");
    QVERIFY(!m_key.isNull());
    // 256 bytes is the 2048-bit modulus; every encoding below is built to this length.
    QCOMPARE(m_key.modulusSize(), size_t(256));
}

void TestFwRsaPublicKey::encodings_data()
{
    QTest::addColumn<int>("hash");
    QTest::addColumn<QByteArray>("encoded"); // what the signer encrypted
    QTest::addColumn<bool>("valid");

    const QByteArray msg("firmware");
    for (int hash : {Sha1, Sha224, Sha256}) {
        const QByteArray d = QCryptographicHash::hash(msg, qtHash(hash));
        const QByteArray name = QByteArray::number(hash);
        // Both DigestInfo forms, with NULL parameters and without, must verify.
        QTest::newRow("with NULL " + name) << hash << pkcs1Encoding(256, hash, d, true) << true;
        QTest::newRow("without NULL " + name) << hash << pkcs1Encoding(256, hash, d, false) << true;
    }
    const QByteArray d = QCryptographicHash::hash(msg, QCryptographicHash::Sha256);
    const QByteArray good = pkcs1Encoding(256, Sha256, d, true);
    QByteArray e = good;
    // Flipping the low bit of the last byte changes the digest but keeps the block well formed.
    e[e.size() - 1] = char(e.at(e.size() - 1) ^ 1);
    QTest::newRow("other digest") << int(Sha256) << e << false;
    e = good;
    // Byte 1 is the block type; 2 is the encryption padding type, not the signature type.
    e[1] = 2;
    QTest::newRow("block type 2") << int(Sha256) << e << false;
    e = good;
    // Byte 40 lies in the 0xff run, well before the zero separator and the DigestInfo.
    e[40] = char(0xfe);
    QTest::newRow("padding byte not ff") << int(Sha256) << e << false;
    // The block holds a SHA-256 DigestInfo, while verify is told SHA-224 and given a SHA-224
    // digest.
    QTest::newRow("other hash named") << int(Sha224) << good << false;
    // A shorter padding with the gap filled after the digest: lenient
    // parsers that locate the DigestInfo by the zero byte accept it.
    const QByteArray t = digestInfo(Sha256, true) + d;
    e = QByteArray("\x00\x01", 2) + QByteArray(8, '\xff') + QByteArray(1, '\0') + t;
    e += QByteArray(256 - e.size(), '\x00');
    QTest::newRow("garbage after the digest") << int(Sha256) << e << false;
}

void TestFwRsaPublicKey::encodings()
{
    QFETCH(int, hash);
    QFETCH(QByteArray, encoded);
    QFETCH(bool, valid);
    // The digest is recomputed for the row's hash, so the "other hash named" row hands verify a
    // 28-byte SHA-224 digest.
    const QByteArray d = QCryptographicHash::hash("firmware", qtHash(hash));
    // rsaRaw applies the private key to the block without adding padding, so raising the signature
    // to e gives back exactly encoded.
    const QByteArray sig = rsaRaw(m_private.get(), encoded);
    QCOMPARE(sig.size(), 256);
    QCOMPARE(m_key.verify(FwHash::Algorithm(hash), bytes(d), size_t(d.size()), bytes(sig), size_t(sig.size())), valid);
}

void TestFwRsaPublicKey::smallExponentForgery()
{
    // Bleichenbacher's forgery for e = 3: a cube root of the encoding's
    // front, with the rest left to chance. No private key is involved.
    const QByteArray d = QCryptographicHash::hash("evil firmware", QCryptographicHash::Sha256);
    const QByteArray front = QByteArray("\x00\x01\xff\x00", 4) + digestInfo(Sha256, true) + d;
    // Filling the tail with 0xff makes the target the largest value with this front, so cubing the
    // floored root loses only low bytes and leaves the front intact.
    const QByteArray target = front + QByteArray(256 - front.size(), '\xff');
    const QByteArray forged = cubeRootOf(target, 256);
    QVERIFY2(cube(forged, 256).startsWith(front), "the forgery must fool a lenient check");
    QVERIFY(!m_key.verify(FwHash::Sha256, bytes(d), size_t(d.size()), bytes(forged), size_t(forged.size())));
    // Drops the first byte when it is zero. This gives a 255-byte signature for the same number,
    // checking that a shorter input is rejected too.
    const QByteArray stripped = forged.mid(forged.indexOf(QByteArray(1, '\0')) == 0 ? 1 : 0);
    QVERIFY(!m_key.verify(FwHash::Sha256, bytes(d), size_t(d.size()), bytes(stripped), size_t(stripped.size())));
}

void TestFwRsaPublicKey::keys()
{
    QVERIFY(FwRsaPublicKey::fromPem("not a key").isNull());
    QVERIFY(FwRsaPublicKey::fromPem(FwFixtures::read(FwFixtures::keyPath("test-e3-rsa2048-private.pem"))).isNull());
    QCOMPARE(FwFixtures::key("test-gpg-rsa3072-public.pem").modulusSize(), size_t(384));

    // Values longer than the modulus or empty never verify.
    const QByteArray d = QCryptographicHash::hash("firmware", QCryptographicHash::Sha256);
    // A correct signature over the SHA-256 encoding; it must verify, so the failures below come
    // from the length alone.
    const QByteArray sig = rsaRaw(m_private.get(), pkcs1Encoding(256, Sha256, d, true));
    // Same integer value with one leading zero byte, making it 257 bytes long.
    const QByteArray longer = QByteArray(1, '\0') + sig;
    QVERIFY(m_key.verify(FwHash::Sha256, bytes(d), 32, bytes(sig), 256));
    QVERIFY(!m_key.verify(FwHash::Sha256, bytes(d), 32, bytes(longer), 257));
    QVERIFY(!m_key.verify(FwHash::Sha256, bytes(d), 32, bytes(sig), 0));
    // A default-constructed key refuses every signature.
    QVERIFY(!FwRsaPublicKey().verify(FwHash::Sha256, bytes(d), 32, bytes(sig), 256));
}

QTEST_GUILESS_MAIN(TestFwRsaPublicKey)
#include "tst_fwrsapublickey.moc"
