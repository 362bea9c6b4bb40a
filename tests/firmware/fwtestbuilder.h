/*
 * Builds byte-exact firmware metafiles and OpenPGP signed messages for tests. A metafile is the
 * 16-byte metaHeader followed by records, each with an 8-byte little-endian header, and is usually
 * closed by endRecord. The DataBlock and EncryptedSection override fields let a test make those
 * records disagree with their real contents. signedMessage wraps such bytes as binary literal
 * data, between an optional one-pass packet and a v3 or v4 RSA signature. That signature is built
 * from pkcs1Encoding, rsaRaw and mpi, and every packet is framed by packet().
 */
#pragma once

// Builds firmware metafiles and OpenPGP signed messages for tests, fixtures
// and benchmarks. Header-only so that every user links nothing extra.

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QString>
#include <QtEndian>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <memory>

namespace FwTest {

// ---- metafile ----

inline QByteArray le16(quint16 v)
{
    // Metafile integers are little-endian; the OpenPGP helpers further down write big-endian
    // instead.
    QByteArray b(2, 0);
    qToLittleEndian(v, b.data());
    return b;
}

inline QByteArray le32(quint32 v)
{
    QByteArray b(4, 0);
    qToLittleEndian(v, b.data());
    return b;
}

// Always 16 bytes: the magic is cut or zero-padded to 13, zeros fill to 15, then the version byte.
// The default magic is the 12 characters plus their terminating NUL.
inline QByteArray metaHeader(int version = 1, const QByteArray &magic = QByteArray("FERRO-METAFW", 13))
{
    QByteArray h = magic.left(13);
    h.resize(15, '\0');
    h.append(char(version));
    return h;
}

enum RecordType : quint16 { Empty = 0, End = 1, Data = 2, Device = 16, AuxName = 17, FwType = 18, Version = 19, Encrypted = 64 };
enum RecordFlag : quint16 { Critical = 1 };

// Record header: type, flags and payload length, 8 bytes in all; an end record is just this header
// with length 0.
inline QByteArray record(quint16 type, quint16 flags, const QByteArray &data)
{
    return le16(type) + le16(flags) + le32(quint32(data.size())) + data;
}

// Truncates or zero-pads to exactly size bytes, so a 32-character name fills its field with no
// terminator.
inline QByteArray textField(const QByteArray &text, int size)
{
    QByteArray f = text.left(size);
    f.resize(size, '\0');
    return f;
}

inline QByteArray deviceOption(const QByteArray &name, const QByteArray &variant, quint16 minRev, quint16 maxRev,
                               quint16 flags = 0)
{
    // Payload is always 68 bytes: two 32-byte text fields and the two 16-bit revision bounds.
    return record(Device, flags, textField(name, 32) + textField(variant, 32) + le16(minRev) + le16(maxRev));
}

inline QByteArray textOption(quint16 type, const QByteArray &text, bool zero = true)
{
    // With zero set, the stored length includes the terminator, e.g. "1.4.2" gives a 6-byte
    // payload.
    return record(type, 0, zero ? text + '\0' : text);
}

inline QByteArray endRecord()
{
    return record(End, 0, {});
}

struct DataBlock
{
    QByteArray data;
    // 0 appends no gap and no suffix, though the prefix still carries a suffix offset; any other
    // value appends SHA-256.
    int hashType = 1;
    bool badHash = false;
    int prefixSize = 16;
    int format = 1;
    int suffixSize = 32;
    int gap = 0;  // bytes between the data and the suffix
    int tail = 0; // bytes after the suffix
    // Overrides for inconsistent prefixes; -1 keeps the computed value.
    qint64 recordSize = -1;
    qint64 suffixOffset = -1;
    qint64 dataSize = -1;
};

// Prefix fields in order: prefix size, format, hash type, suffix offset counted from the start of
// the prefix, suffix size, a zero 16-bit field, data size. With defaults and 1000 data bytes the
// suffix offset is 16 + 1000 = 1016 and the payload is 1048 bytes.
inline QByteArray dataBlockRecord(const DataBlock &b)
{
    const quint32 dataEnd = quint32(b.prefixSize + b.data.size());
    const quint32 suffixOffset = b.suffixOffset >= 0 ? quint32(b.suffixOffset) : dataEnd + quint32(b.gap);
    QByteArray prefix = le16(quint16(b.prefixSize)) + char(b.format) + char(b.hashType) + le32(suffixOffset)
                        + le16(quint16(b.suffixSize)) + le16(0)
                        + le32(b.dataSize >= 0 ? quint32(b.dataSize) : quint32(b.data.size()));
    // A prefixSize below 16 still writes all 16 bytes, while the size field and offsets use the
    // smaller value; larger sizes pad with 0x5a.
    prefix.resize(qMax(b.prefixSize, 16), '\x5a');
    QByteArray body = prefix + b.data;
    if (b.hashType != 0) {
        body.append(QByteArray(b.gap, '\x33'));
        QByteArray suffix = QCryptographicHash::hash(b.data, QCryptographicHash::Sha256);
        // Flipping one bit keeps the length but makes the stored digest mismatch the data.
        if (b.badHash)
            suffix[0] = char(suffix[0] ^ 1);
        // Cuts the 32-byte digest, or pads it with 0x44, to suffixSize.
        suffix.resize(b.suffixSize, '\x44');
        body.append(suffix);
    }
    body.append(QByteArray(b.tail, '\x55'));
    QByteArray rec = record(Data, 0, body);
    // Patches the header's length field (bytes 4 to 7) afterwards, so it can disagree with the
    // real payload length.
    if (b.recordSize >= 0)
        qToLittleEndian(quint32(b.recordSize), rec.data() + 4);
    return rec;
}

struct EncryptedSection
{
    QByteArray clear; // records in clear
    QByteArray payload;
    QByteArray tag = QByteArray(16, '\x77');
    int prefixSize = 92;
    int format = 1;
    int algorithm = 2;
    int tail = 0;
    qint64 clearSize = -1; // override
};

inline QByteArray encryptedRecord(const EncryptedSection &s)
{
    // Prefix fields: prefix size, format, algorithm, clear size, payload size and tag size, 14
    // bytes, padded with 0x11 to prefixSize. The clear records, payload, tag and tail bytes follow
    // it.
    QByteArray prefix = le16(quint16(s.prefixSize)) + char(s.format) + char(s.algorithm)
                        + le32(s.clearSize >= 0 ? quint32(s.clearSize) : quint32(s.clear.size()))
                        + le32(quint32(s.payload.size())) + le16(quint16(s.tag.size()));
    prefix.resize(qMax(s.prefixSize, 14), '\x11');
    return record(Encrypted, 0, prefix + s.clear + s.payload + s.tag + QByteArray(s.tail, '\x66'));
}

// A typical firmware metafile: two device entries, names, a version and one
// data block with its SHA-256.
inline QByteArray sampleOptions()
{
    return deviceOption("ZV-AM8", "", 0, 0) + deviceOption("ZV-RM4", "b", 2, 5) + textOption(AuxName, "boot")
           + textOption(FwType, "main") + textOption(Version, "1.4.2");
}

inline QByteArray sampleImage(int size = 1000)
{
    QByteArray image(size, '\0');
    // Byte i is (i * 131 + 7) & 0xff, e.g. 7, 138, 13 for i = 0, 1, 2; because 131 is odd, each
    // 256-byte run holds every byte value once.
    for (int i = 0; i < size; ++i)
        image[i] = char((i * 131 + 7) & 0xff);
    return image;
}

inline QByteArray sampleMetafile()
{
    DataBlock block;
    block.data = sampleImage();
    return metaHeader() + sampleOptions() + dataBlockRecord(block) + endRecord();
}

// ---- OpenPGP ----

enum class HeaderForm { Old1, Old2, Old4, New1, New2, New5 };

// Old format: 0x80 | tag << 2 | length type, then 1, 2 or 4 big-endian length bytes. New format:
// 0xc0 | tag, then a 1, 2 or 5 byte length. The chosen form must be able to hold n.
inline QByteArray packet(int tag, const QByteArray &body, HeaderForm form)
{
    const quint32 n = quint32(body.size());
    QByteArray h;
    switch (form) {
    case HeaderForm::Old1:
        h = QByteArray(1, char(0x80 | (tag << 2) | 0)) + char(n);
        break;
    case HeaderForm::Old2:
        h = QByteArray(1, char(0x80 | (tag << 2) | 1)) + char(n >> 8) + char(n);
        break;
    case HeaderForm::Old4:
        h = QByteArray(1, char(0x80 | (tag << 2) | 2)) + char(n >> 24) + char(n >> 16) + char(n >> 8) + char(n);
        break;
    case HeaderForm::New1:
        h = QByteArray(1, char(0xc0 | tag)) + char(n);
        break;
    case HeaderForm::New2:
        // Two-octet form for 192 to 8383, e.g. n = 1000 gives 808, written as bytes 195 and 40.
        h = QByteArray(1, char(0xc0 | tag)) + char(((n - 192) >> 8) + 192) + char((n - 192) & 0xff);
        break;
    case HeaderForm::New5:
        h = QByteArray(1, char(0xc0 | tag)) + char(0xff) + char(n >> 24) + char(n >> 16) + char(n >> 8) + char(n);
        break;
    }
    return h + body;
}

// The smallest header of the given format.
inline QByteArray packet(int tag, const QByteArray &body, bool newFormat = false)
{
    const int n = int(body.size());
    if (newFormat)
        return packet(tag, body, n < 192 ? HeaderForm::New1 : n < 8384 ? HeaderForm::New2 : HeaderForm::New5);
    return packet(tag, body, n < 256 ? HeaderForm::Old1 : n < 65536 ? HeaderForm::Old2 : HeaderForm::Old4);
}

using PKey = std::shared_ptr<EVP_PKEY>;

// Returns a null PKey when the file cannot be read or OpenSSL parses no private key from it;
// otherwise EVP_PKEY_free runs when the last copy goes.
inline PKey readPrivateKey(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray pem = f.readAll();
    BIO *bio = BIO_new_mem_buf(pem.constData(), int(pem.size()));
    EVP_PKEY *key = PEM_read_bio_PrivateKey(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    return key ? PKey(key, EVP_PKEY_free) : PKey();
}

// OpenPGP hash algorithm numbers as written into packets; qtHash maps any other number to SHA-256.
enum HashId { Sha1 = 2, Sha256 = 8, Sha224 = 11 };

inline QCryptographicHash::Algorithm qtHash(int id)
{
    return id == Sha1 ? QCryptographicHash::Sha1 : id == Sha224 ? QCryptographicHash::Sha224 : QCryptographicHash::Sha256;
}

inline QByteArray digestInfo(int id, bool withNull)
{
    // Builds the DER DigestInfo prefix for PKCS#1 v1.5: the algorithm identifier, optionally with
    // NULL parameters, then the octet string header. The outer length already counts the digest
    // the caller appends; for SHA-256 with NULL the prefix is 19 bytes.
    static const char sha1[] = "\x06\x05\x2b\x0e\x03\x02\x1a";
    static const char sha224[] = "\x06\x09\x60\x86\x48\x01\x65\x03\x04\x02\x04";
    static const char sha256[] = "\x06\x09\x60\x86\x48\x01\x65\x03\x04\x02\x01";
    const QByteArray oid = id == Sha1 ? QByteArray(sha1, 7) : QByteArray(id == Sha224 ? sha224 : sha256, 11);
    const QByteArray algId = oid + (withNull ? QByteArray("\x05\x00", 2) : QByteArray());
    const int digestSize = id == Sha1 ? 20 : id == Sha224 ? 28 : 32;
    const QByteArray inner = char(0x30) + QByteArray(1, char(algId.size())) + algId;
    return char(0x30) + QByteArray(1, char(inner.size() + 2 + digestSize)) + inner + char(0x04) + char(digestSize);
}

// The RSA private operation on a ready encoded message of the modulus size.
inline QByteArray rsaRaw(EVP_PKEY *key, const QByteArray &em)
{
    // With no padding the input must be exactly the modulus size; any failure returns an empty
    // array.
    EVP_PKEY_CTX *ctx = EVP_PKEY_CTX_new(key, nullptr);
    size_t size = size_t(EVP_PKEY_get_size(key));
    QByteArray sig(int(size), '\0');
    if (!ctx || EVP_PKEY_sign_init(ctx) != 1 || EVP_PKEY_CTX_set_rsa_padding(ctx, RSA_NO_PADDING) != 1
        || EVP_PKEY_sign(ctx, reinterpret_cast<unsigned char *>(sig.data()), &size,
                         reinterpret_cast<const unsigned char *>(em.constData()), size_t(em.size()))
               != 1)
        sig.clear();
    EVP_PKEY_CTX_free(ctx);
    return sig;
}

inline QByteArray pkcs1Encoding(int k, int hashId, const QByteArray &digest, bool withNull)
{
    const QByteArray t = digestInfo(hashId, withNull) + digest;
    // Example, k = 256 with SHA-256 and NULL: t is 19 + 32 = 51 bytes, so 202 bytes of 0xff lie
    // between 00 01 and the 00 separator, 256 bytes in all.
    return QByteArray("\x00\x01", 2) + QByteArray(k - 3 - int(t.size()), '\xff') + QByteArray(1, '\0') + t;
}

inline QByteArray mpi(const QByteArray &value)
{
    // Strips leading zero bytes and counts bits from the top set bit, e.g. 00 01 FF becomes 9
    // bits, giving 00 09 01 FF. An empty value gives just 00 00.
    QByteArray v = value;
    while (!v.isEmpty() && v.at(0) == 0)
        v.remove(0, 1);
    int bits = int(v.size()) * 8;
    if (!v.isEmpty())
        for (unsigned char top = uchar(v.at(0)); !(top & 0x80); top <<= 1)
            --bits;
    QByteArray b(2, 0);
    qToBigEndian(quint16(bits), b.data());
    return b + v;
}

struct SignOptions
{
    // Defaults give a v4 binary-document RSA signature over SHA-256, with old-format headers and a
    // one-pass packet.
    int sigVersion = 4;
    int hash = Sha256;
    bool digestInfoNull = true;
    bool newFormat = false;
    int sigType = 0;
    int keyAlgorithm = 1;
    // One-pass packet values that differ from the signature's (-1: same).
    int onePassHash = -1;
    bool onePass = true;
    // Literal content the signature is computed over instead (forgeries).
    const QByteArray *signedContent = nullptr;
    // More subpackets (with their length headers) in the hashed area.
    QByteArray extraHashed;
};

// One-pass signature, binary literal data and an RSA signature over it,
// the way a signing tool lays out a signed file.
inline QByteArray signedMessage(const QByteArray &content, EVP_PKEY *key, const SignOptions &o = {})
{
    QByteArray out;
    if (o.onePass) {
        QByteArray onePass;
        // One-pass body: version 3, signature type, hash, key algorithm, an 8-byte key ID of 0x42
        // bytes, and flag 1.
        onePass += char(3);
        onePass += char(o.sigType);
        onePass += char(o.onePassHash >= 0 ? o.onePassHash : o.hash);
        onePass += char(o.keyAlgorithm);
        onePass += QByteArray(8, '\x42');
        onePass += char(1);
        out += packet(4, onePass, o.newFormat);
    }
    // Literal body: format 'b', a length byte of 8 and an 8-byte name, a 4-byte date, then the
    // content.
    out += packet(11, QByteArray("b\x08" "fw.metaf", 10) + QByteArray("\x5f\x00\x00\x00", 4) + content, o.newFormat);

    QCryptographicHash h(qtHash(o.hash));
    // Only the content is hashed, not the literal packet's name or date; signedContent makes the
    // signature cover other bytes than the packet carries.
    h.addData(o.signedContent ? *o.signedContent : content);
    QByteArray sig;
    if (o.sigVersion == 3) {
        // v3 hashes these 5 bytes, type and creation time, after the content; the packet stores
        // them behind a length byte of 5.
        const QByteArray material = char(o.sigType) + QByteArray("\x60\x00\x00\x01", 4);
        h.addData(material);
        sig = char(3) + QByteArray(1, char(5)) + material + QByteArray(8, '\x42') + char(o.keyAlgorithm) + char(o.hash);
    } else {
        QByteArray hashedSub = QByteArray("\x05\x02\x60\x00\x00\x01", 6) + o.extraHashed; // creation time
        QByteArray head = char(4) + QByteArray(1, char(o.sigType)) + char(o.keyAlgorithm) + char(o.hash);
        head += char(hashedSub.size() >> 8);
        head += char(hashedSub.size());
        head += hashedSub;
        // v4 hashes the content, then the head with its hashed subpackets, then a trailer of 04 FF
        // and the head's length as 32-bit big-endian. With no extraHashed the head is 4 + 2 + 6 =
        // 12 bytes.
        h.addData(head);
        QByteArray trailer("\x04\xff", 2);
        trailer += QByteArray(4, 0);
        qToBigEndian(quint32(head.size()), trailer.data() + 2);
        h.addData(trailer);
        const QByteArray unhashed("\x09\x10\x42\x42\x42\x42\x42\x42\x42\x42", 10); // issuer
        // Unhashed area: a 2-byte length, then an issuer subpacket carrying the same 0x42 key ID
        // as the one-pass packet.
        sig = head + char(0) + char(unhashed.size()) + unhashed;
    }
    const QByteArray digest = h.result();
    // The left 16 bits of the digest precede the signature value in both versions.
    sig += digest.left(2);
    const int k = EVP_PKEY_get_size(key);
    // A failing rsaRaw yields the empty MPI 00 00 rather than an error.
    sig += mpi(rsaRaw(key, pkcs1Encoding(k, o.hash, digest, o.digestInfoNull)));
    out += packet(2, sig, o.newFormat);
    return out;
}

} // namespace FwTest
