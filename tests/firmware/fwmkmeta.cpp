// Test tool: writes the metafiles that make-fixtures.sh has GnuPG sign, and
// answers the questions the script asks about the signed results.
//   fwmkmeta meta CASE OUT        write the metafile of CASE
//   fwmkmeta pgp2pem KEY.gpg OUT  public RSA key of a GnuPG export as PEM
//   fwmkmeta literal-end FILE     offset just past the literal data packet
//   fwmkmeta sig-size FILE        byte length of the signature value
//   fwmkmeta signed OUT VERSION PLATFORM KEY.pem
//                                 a signed main firmware file for PLATFORM
//                                 (the demo's firmware updates)
#include <QCoreApplication>
#include <QFile>

#include <openssl/core_names.h>
#include <openssl/param_build.h>

#include <cstdio>

#include "fwtestbuilder.h"

using namespace FwTest;

// Maps a CASE of the form KIND or KIND:N to metafile bytes. An unknown kind returns empty, which
// writeFile refuses, so main exits with 1.
static QByteArray metafile(const QString &name)
{
    const QStringList parts = name.split(QLatin1Char(':'));
    const QString kind = parts.value(0);
    // A missing or non-numeric N gives 0, so "image" alone yields an empty image while
    // "image:5000" yields 5000 bytes.
    const int arg = parts.value(1).toInt();
    DataBlock block;
    block.data = sampleImage();
    // Header plus sample options, shared by every case below except "valid".
    const QByteArray head = metaHeader() + sampleOptions();
    if (kind == "valid")
        return sampleMetafile();
    if (kind == "noend")
        return head + dataBlockRecord(block);
    if (kind == "badhash") {
        block.badHash = true;
        return head + dataBlockRecord(block) + endRecord();
    }
    if (kind == "critical8")
        return head + record(99, Critical, QByteArray(8, 'x')) + dataBlockRecord(block) + endRecord();
    if (kind == "noncritical200")
        return head + record(99, 0, QByteArray(200, 'x')) + dataBlockRecord(block) + endRecord();
    if (kind == "critical200")
        return head + record(99, Critical, QByteArray(200, 'x')) + dataBlockRecord(block) + endRecord();
    if (kind == "image") { // image of the given size, to move packet boundaries
        block.data = sampleImage(arg);
        return head + dataBlockRecord(block) + endRecord();
    }
    if (kind == "encrypted") { // options and a data block in clear, an opaque payload
        EncryptedSection section;
        // The clear part is a record list of its own, ended by its own end record, and the outer
        // end record follows the section.
        section.clear = deviceOption("ZV-SW", "x", 1, 0) + dataBlockRecord(block) + endRecord();
        section.payload = QByteArray(300, '\x13');
        return head + encryptedRecord(section) + endRecord();
    }
    if (kind == "aux") // one more auxiliary name, to vary the signature
        return head + textOption(AuxName, "try-" + QByteArray::number(arg)) + dataBlockRecord(block) + endRecord();
    return {};
}

// One parsed OpenPGP packet: its tag and the byte range of its body in the file, with bodyEnd
// exclusive.
struct Packet
{
    int tag = -1;
    qint64 bodyStart = 0;
    qint64 bodyEnd = 0;
};

// Old and new format headers with definite lengths, enough for GnuPG's output.
static QList<Packet> packets(const QByteArray &file)
{
    QList<Packet> list;
    qint64 pos = 0;
    // Reads past the end give 0, so a truncated header still yields a length instead of an
    // out-of-range access.
    auto byte = [&](qint64 i) { return i < file.size() ? uchar(file.at(i)) : 0u; };
    while (pos < file.size()) {
        const unsigned ctb = byte(pos++);
        Packet p;
        quint64 len = 0;
        // Bit 6 set marks a new-format header with a 6-bit tag; otherwise it is old format with a
        // 4-bit tag and the length type in the low two bits.
        if (ctb & 0x40) {
            p.tag = int(ctb & 0x3f);
            const unsigned o1 = byte(pos++);
            if (o1 < 192) {
                len = o1;
            } else if (o1 < 224) {
                // Two-octet length, e.g. 0xC1 0x0A gives (1 << 8) + 10 + 192 = 458.
                len = ((o1 - 192) << 8) + byte(pos++) + 192;
            } else {
                for (int i = 0; i < 4; ++i)
                    len = (len << 8) | byte(pos++);
            }
        } else {
            p.tag = int((ctb >> 2) & 0xf);
            // Length types 0, 1 and 2 give 1, 2 and 4 big-endian length bytes.
            const int n = 1 << (ctb & 3);
            for (int i = 0; i < n; ++i)
                len = (len << 8) | byte(pos++);
        }
        p.bodyStart = pos;
        p.bodyEnd = pos + qint64(len);
        // The next header starts right after this body; a bodyEnd at or beyond the file size ends
        // the loop.
        pos = p.bodyEnd;
        list.append(p);
    }
    return list;
}

static QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// An OpenPGP MPI is a 2-byte big-endian bit count followed by (bits + 7) / 8 value bytes, e.g.
// 2048 bits gives 256 bytes. pos is advanced past it.
static QByteArray bigMpi(const QByteArray &body, qint64 &pos)
{
    const int bits = (uchar(body.at(pos)) << 8) | uchar(body.at(pos + 1));
    const int n = (bits + 7) / 8;
    const QByteArray value = body.mid(pos + 2, n);
    pos += 2 + n;
    return value;
}

// Converts the first public key packet of a binary GnuPG export to a PEM public key. Returns empty
// if there is none, or if that first key is not version 4 RSA.
static QByteArray publicKeyPem(const QByteArray &gpgExport)
{
    for (const Packet &p : packets(gpgExport)) {
        if (p.tag != 6)
            continue;
        const QByteArray body = gpgExport.mid(p.bodyStart, p.bodyEnd - p.bodyStart);
        // Byte 0 is the key version and byte 5 the algorithm, 1 meaning RSA; bytes 1 to 4 hold the
        // creation time, so the modulus MPI starts at offset 6.
        if (body.size() < 6 || body.at(0) != 4 || body.at(5) != 1)
            return {};
        qint64 pos = 6;
        const QByteArray n = bigMpi(body, pos);
        const QByteArray e = bigMpi(body, pos);
        BIGNUM *bn = BN_bin2bn(reinterpret_cast<const uchar *>(n.constData()), int(n.size()), nullptr);
        BIGNUM *be = BN_bin2bn(reinterpret_cast<const uchar *>(e.constData()), int(e.size()), nullptr);
        // Builds the RSA public key from n and e through OpenSSL's parameter API; if a step fails,
        // key stays null and pem stays empty.
        OSSL_PARAM_BLD *bld = OSSL_PARAM_BLD_new();
        OSSL_PARAM_BLD_push_BN(bld, OSSL_PKEY_PARAM_RSA_N, bn);
        OSSL_PARAM_BLD_push_BN(bld, OSSL_PKEY_PARAM_RSA_E, be);
        OSSL_PARAM *params = OSSL_PARAM_BLD_to_param(bld);
        EVP_PKEY_CTX *ctx = EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr);
        EVP_PKEY *key = nullptr;
        EVP_PKEY_fromdata_init(ctx);
        EVP_PKEY_fromdata(ctx, &key, EVP_PKEY_PUBLIC_KEY, params);
        QByteArray pem;
        if (key) {
            BIO *bio = BIO_new(BIO_s_mem());
            PEM_write_bio_PUBKEY(bio, key);
            char *data = nullptr;
            const long size = BIO_get_mem_data(bio, &data);
            pem = QByteArray(data, int(size));
            BIO_free(bio);
        }
        // Every OpenSSL object is released before returning, whether or not a key was made.
        EVP_PKEY_free(key);
        EVP_PKEY_CTX_free(ctx);
        OSSL_PARAM_free(params);
        OSSL_PARAM_BLD_free(bld);
        BN_free(bn);
        BN_free(be);
        return pem;
    }
    return {};
}

// Empty data counts as failure and is checked before opening, so a failed command leaves no file
// behind.
static bool writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    return !data.isEmpty() && f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

// Exit status is 0 on success and 1 when a command fails; an unknown command or wrong argument
// count prints usage and gives 2.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    const QString command = args.value(0);
    if (command == "meta" && args.size() == 3)
        return writeFile(args.at(2), metafile(args.at(1))) ? 0 : 1;
    if (command == "pgp2pem" && args.size() == 3)
        return writeFile(args.at(2), publicKeyPem(readFile(args.at(1)))) ? 0 : 1;
    // Prints the end offset of the first literal data packet's body, where the signed content
    // stops within the file.
    if (command == "literal-end" && args.size() == 2) {
        for (const Packet &p : packets(readFile(args.at(1)))) {
            if (p.tag == 11) {
                std::printf("%lld\n", p.bodyEnd);
                return 0;
            }
        }
        return 1;
    }
    if (command == "sig-size" && args.size() == 2) {
        const QByteArray file = readFile(args.at(1));
        for (const Packet &p : packets(file)) {
            if (p.tag == 2) {
                // The value is the last field of an RSA signature packet.
                const QByteArray body = file.mid(p.bodyStart, p.bodyEnd - p.bodyStart);
                // In a v4 signature body, bytes 0 to 3 are version, type, key algorithm and hash
                // algorithm; bytes 4 and 5 give the hashed subpacket area's length.
                qint64 pos = 4;
                pos += 2 + ((uchar(body.at(4)) << 8) | uchar(body.at(5)));
                // Skips the unhashed area the same way, then the 2 bytes of the digest's left
                // half, leaving pos at the signature MPI.
                pos += 2 + ((uchar(body.at(pos)) << 8) | uchar(body.at(pos + 1)));
                pos += 2;
                // The count is below the modulus size when the signature value has leading zero
                // bytes, since the MPI omits them.
                std::printf("%lld\n", qint64(bigMpi(body, pos).size()));
                return 0;
            }
        }
        return 1;
    }
    // Builds a main firmware metafile for PLATFORM and VERSION around a 4000-byte image, signed
    // with the private key in KEY.pem.
    if (command == "signed" && args.size() == 5) {
        const PKey key = readPrivateKey(args.at(4));
        if (!key)
            return 1;
        DataBlock block;
        block.data = sampleImage(4000);
        const QByteArray meta = metaHeader() + deviceOption(args.at(3).toUtf8(), "", 0, 0)
                                + textOption(FwType, "main") + textOption(Version, args.at(2).toUtf8())
                                + dataBlockRecord(block) + endRecord();
        return writeFile(args.at(1), signedMessage(meta, key.get())) ? 0 : 1;
    }
    std::fputs("usage: fwmkmeta meta CASE OUT | pgp2pem KEY.gpg OUT | literal-end FILE | sig-size FILE"
               " | signed OUT VERSION PLATFORM KEY.pem\n",
               stderr);
    return 2;
}
