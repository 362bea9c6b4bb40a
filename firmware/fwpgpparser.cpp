/*
 * Reads an OpenPGP signed message that arrives in chunks of any size, as a state machine that
 * keeps its place between feed() calls. Each packet header picks a state through startBody().
 * Fixed fields are collected in m_buf by gather(), while long runs are consumed in place by
 * take(), which also counts the bytes against the packet body and the subpacket area and, inside a
 * hashed area, feeds them to the hash. The one-pass packet fixes the algorithms, the literal
 * content is hashed and handed out, and the signature packet's hashed fields are added to the hash
 * before verify() checks the RSA value against the caller's key.
 */
#include "firmware/fwpgpparser.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

#include "firmware/fwerrors.h"

namespace {

enum PacketTag { SignaturePacket = 2, OnePassPacket = 4, LiteralPacket = 11 };
enum KeyAlgorithm { RsaSignEncrypt = 1, RsaSignOnly = 3 };

// The one-pass body holds the version, signature type, hash and key algorithms, an 8-byte key ID
// and a nested flag; startBody() requires the packet length to be exactly this.
constexpr size_t OnePassSize = 13;
// Both fixed sizes count the version byte: SigVersion leaves it at m_buf[0] and the rest is
// gathered after it.
constexpr size_t SigV3FixedSize = 19; // version up to the left 16 bits of the hash
constexpr size_t SigV4FixedSize = 6;  // version up to the hashed area's size

// Reads up to 8 bytes as an unsigned big-endian number; for example, the bytes 0x01 0x02 give 258.
quint64 bigEndian(const unsigned char *p, size_t size)
{
    quint64 value = 0;
    for (size_t i = 0; i < size; ++i)
        value = (value << 8) | p[i];
    return value;
}

// RFC 4880 4.2.2 (and 5.2.3.1 for subpackets): how many bytes the length
// takes, from its first byte; 0 for a partial body length.
size_t newLengthSize(unsigned first, bool subpacket)
{
    if (first < 192)
        return 1;
    // For example, a first byte of 200 takes 2 bytes. A first byte of 230 is a partial length in a
    // packet header, which returns 0. In a subpacket, 230 is still a 2-byte length, because there
    // only 255 introduces a 5-byte length.
    if (first < 224 || (subpacket && first < 255))
        return 2;
    if (first == 255)
        return 5;
    return 0;
}

// Decodes a length whose size newLengthSize() gave; the 5-byte form skips its 0xff marker byte.
quint64 newLength(const unsigned char *p, size_t size)
{
    if (size == 1)
        return p[0];
    if (size == 2)
        return ((quint64(p[0]) - 192) << 8) + p[1] + 192;
    return bigEndian(p + 1, 4);
}

} // namespace

FwPgpParser::FwPgpParser(const FwPgpCallbacks &callbacks, void *user)
    : m_cb(callbacks), m_user(user)
{
}

// Consumes up to `want` bytes, never past the end of the chunk, and returns how many it took. The
// caller must bound `want` itself, because m_left and m_areaLeft are only decremented here. Bytes
// inside the hashed subpacket area go into the hash on the way, so subpackets are covered whether
// they are gathered or skipped.
size_t FwPgpParser::take(const unsigned char *&p, const unsigned char *end, quint64 want)
{
    const size_t n = size_t(std::min<quint64>(want, quint64(end - p)));
    if (m_inArea) {
        if (m_areaHashed)
            m_hash.update(p, n);
        m_areaLeft -= n;
    }
    if (m_inBody)
        m_left -= n;
    p += n;
    return n;
}

// 1 when `need` bytes are gathered, 0 when more input is needed, -1 when the
// packet body (or the subpacket area) ends first.
int FwPgpParser::gather(const unsigned char *&p, const unsigned char *end, size_t need)
{
    // Bytes already in m_buf count toward `need`. A state that resumes after MoreData can
    // therefore call gather() again and continue where it stopped. A field can also be gathered in
    // steps into the same buffer.
    if (m_bufLen >= need)
        return 1;
    const size_t missing = need - m_bufLen;
    // A field may not reach past its packet body or its area. With 3 body bytes left, asking for 4
    // more is malformed rather than a wait for input.
    if ((m_inBody && missing > m_left) || (m_inArea && missing > m_areaLeft))
        return -1;
    const unsigned char *from = p;
    const size_t n = take(p, end, missing);
    if (n > 0)
        std::memcpy(m_buf + m_bufLen, from, n);
    m_bufLen += n;
    return m_bufLen == need ? 1 : 0;
}

// Clears the buffer so the new state gathers its field from the start.
void FwPgpParser::enter(State state)
{
    m_state = state;
    m_bufLen = 0;
}

// Stops without setting m_error, so this call and every later feed() answer Done. The caller must
// then learn from signatureVerified() that nothing was proven.
int FwPgpParser::malformed()
{
    m_state = State::Stopped;
    return Done;
}

// Stops and keeps the code, so feed() returns it again on every later call.
int FwPgpParser::fail(int code)
{
    m_state = State::Stopped;
    m_error = code;
    return code;
}

int FwPgpParser::feed(const unsigned char *p, size_t size)
{
    if (m_state == State::Stopped)
        return m_error ? m_error : int(Done);
    const unsigned char *const end = p + size;

// Gathers `need` bytes of the current field or leaves feed().
#define FW_GATHER(need)                                                                                          \
    do {                                                                                                         \
        const int g = gather(p, end, (need));                                                                    \
        if (g < 0)                                                                                               \
            return malformed();                                                                                  \
        if (g == 0)                                                                                              \
            return MoreData;                                                                                     \
    } while (false)

    for (;;) {
        // rc holds a helper's answer. 0 continues the loop; Done from malformed() or a negative
        // code from fail() is returned.
        int rc = 0;
        switch (m_state) {
        case State::Tag: {
            // Input that ends here lies at a packet boundary; this is the only Done answer given
            // while the parse is still running.
            if (p == end)
                return Done;
            const unsigned ctb = *p++;
            // The packet tag byte must have bit 7 set. Bit 6 chooses the new format, whose tag is
            // in the low six bits. Otherwise the old format applies, with the tag in bits 2 to 5
            // and the length size in the low two bits.
            if (!(ctb & 0x80))
                return malformed();
            if (ctb & 0x40) {
                m_tag = int(ctb & 0x3f);
                enter(State::NewLength);
            } else {
                m_tag = int((ctb >> 2) & 0x0f);
                if ((ctb & 3) == 3) // indeterminate length
                    return malformed();
                // Low bits 0, 1 and 2 give 1, 2 and 4 length bytes, which OldLength gathers.
                m_partLeft = quint64(1) << (ctb & 3);
                enter(State::OldLength);
            }
            break;
        }
        case State::OldLength:
            FW_GATHER(size_t(m_partLeft));
            m_left = bigEndian(m_buf, m_bufLen);
            rc = startBody();
            break;
        case State::NewLength: {
            FW_GATHER(1);
            // On a resumed call, FW_GATHER(1) passes at once because the first byte is already
            // buffered. The second FW_GATHER then adds the rest, up to lengthSize bytes.
            const size_t lengthSize = newLengthSize(m_buf[0], false);
            if (lengthSize == 0) // partial body length
                return malformed();
            FW_GATHER(lengthSize);
            m_left = newLength(m_buf, lengthSize);
            rc = startBody();
            break;
        }
        case State::OnePass:
            FW_GATHER(OnePassSize);
            rc = onOnePass();
            break;
        case State::LiteralHead:
            FW_GATHER(2);
            // Only the binary format byte is accepted. The next byte is the file name length,
            // which must fit in what is left of the body.
            if (m_buf[0] != 'b')
                return malformed();
            m_partLeft = m_buf[1];
            if (m_partLeft > m_left)
                return malformed();
            enter(State::LiteralName);
            break;
        case State::LiteralName:
            m_partLeft -= take(p, end, m_partLeft);
            if (m_partLeft > 0)
                return MoreData;
            enter(State::LiteralDate);
            break;
        case State::LiteralDate:
            FW_GATHER(4);
            // The signature covers the literal content from here on.
            m_literalSeen = true;
            // The hash is started with the algorithm the one-pass packet announced.
            if (m_onePass)
                m_hash.start(FwHash::Algorithm(m_hashAlgorithm));
            enter(State::LiteralContent);
            break;
        case State::LiteralContent: {
            const unsigned char *from = p;
            // m_left bounds the take, so all remaining body bytes are literal content. Each slice
            // is hashed before the callback sees it, and a negative answer from the callback stops
            // the parse with that code.
            const size_t n = take(p, end, m_left);
            if (n > 0) {
                m_hash.update(from, n);
                if (m_cb.literalData && (rc = m_cb.literalData(m_user, from, n)) < 0)
                    return fail(rc);
            }
            if (m_left > 0)
                return MoreData;
            if (m_cb.literalEnd && (rc = m_cb.literalEnd(m_user)) < 0)
                return fail(rc);
            m_literalEnded = true;
            // A literal that no one-pass packet announced marks the signature complete. Any later
            // signature packet is then skipped, and signatureVerified() stays false.
            if (!m_announced)
                m_complete = true;
            m_inBody = false;
            enter(State::Tag);
            break;
        }
        case State::SigVersion:
            FW_GATHER(1);
            m_sigVersion = m_buf[0];
            // m_state is set directly rather than through enter(), so the version byte stays at
            // m_buf[0].
            if (m_sigVersion == 3)
                m_state = State::SigV3;
            else if (m_sigVersion == 4)
                m_state = State::SigV4;
            else
                return malformed();
            break;
        case State::SigV3:
            // The v3 layout is: version, hashed length 5, signature type, 4-byte creation time,
            // 8-byte key ID, key algorithm, hash algorithm, then the left 16 bits of the hash.
            FW_GATHER(SigV3FixedSize);
            if (m_buf[1] != 5) // hashed material: signature type and creation time
                return malformed();
            rc = onSignatureParams(m_buf[2], m_buf[15], m_buf[16]);
            if (rc == 0) {
                m_hash.update(m_buf + 2, 5);
                // MpiLength follows directly, because the left 16 bits are already in this buffer.
                enter(State::MpiLength);
            }
            break;
        case State::SigV4:
            FW_GATHER(SigV4FixedSize);
            // The v4 layout is: version, signature type, key algorithm, hash algorithm and the
            // 2-byte hashed area size. All six bytes are hashed, and m_hashedSize adds them to the
            // area size for the trailer; for example, a 10-byte area gives 16.
            rc = onSignatureParams(m_buf[1], m_buf[2], m_buf[3]);
            if (rc == 0) {
                m_hash.update(m_buf, SigV4FixedSize);
                const quint64 areaSize = qFromBigEndian<quint16>(m_buf + 4);
                m_hashedSize = SigV4FixedSize + areaSize;
                rc = startArea(areaSize, true);
            }
            break;
        case State::SubLength: {
            FW_GATHER(1);
            // The length bytes are read inside the area, so they count against m_areaLeft and are
            // hashed in the hashed area. The length includes the type byte, so 0 is malformed.
            const size_t lengthSize = newLengthSize(m_buf[0], true);
            FW_GATHER(lengthSize);
            const quint64 length = newLength(m_buf, lengthSize);
            if (length == 0 || length > m_areaLeft)
                return malformed();
            m_partLeft = length;
            // Subpackets that fit m_buf are gathered whole and reported. Longer ones are only
            // consumed through take(), which still hashes them.
            enter(length <= StraddleSize ? State::SubBody : State::SubSkip);
            break;
        }
        case State::SubBody:
            FW_GATHER(size_t(m_partLeft));
            if (m_cb.signatureSubpacket)
                m_cb.signatureSubpacket(m_user, m_areaHashed, m_buf[0] & 0x7f, m_buf + 1, m_bufLen - 1);
            // No subpacket may run past the area, so the area ends exactly when m_areaLeft reaches
            // 0.
            rc = m_areaLeft == 0 ? onAreaEnd() : (enter(State::SubLength), 0);
            break;
        case State::SubSkip:
            m_partLeft -= take(p, end, m_partLeft);
            if (m_partLeft > 0)
                return MoreData;
            rc = m_areaLeft == 0 ? onAreaEnd() : (enter(State::SubLength), 0);
            break;
        case State::UnhashedCount:
            FW_GATHER(2);
            // onAreaEnd() has already cleared m_inArea, so these two count bytes are not hashed.
            rc = startArea(qFromBigEndian<quint16>(m_buf), false);
            break;
        case State::Left16:
            FW_GATHER(2);
            // The left 16 bits of the hash are read and not compared with the digest.
            enter(State::MpiLength);
            break;
        case State::MpiLength: {
            FW_GATHER(2);
            const size_t bits = qFromBigEndian<quint16>(m_buf);
            // Bit counts round up to whole bytes; for example, 2047 bits give 256 bytes. A value
            // larger than m_buf is malformed.
            m_mpiSize = (bits + 7) / 8;
            if (m_mpiSize == 0 || m_mpiSize > StraddleSize)
                return malformed();
            enter(State::MpiValue);
            break;
        }
        case State::MpiValue:
            FW_GATHER(m_mpiSize);
            rc = verify();
            break;
        case State::Skip:
            // Passes over an ignored packet, or the rest of a signature packet after verify().
            take(p, end, m_left);
            if (m_left > 0)
                return MoreData;
            m_inBody = false;
            enter(State::Tag);
            break;
        case State::Stopped:
            return m_error ? m_error : int(Done);
        }
        if (rc != 0)
            return rc;
    }
#undef FW_GATHER
}

int FwPgpParser::startBody()
{
    // From here on, take() counts consumed bytes against m_left, the body length just read.
    m_inBody = true;
    switch (m_tag) {
    case OnePassPacket:
        // One signer only, announced before the data it signs.
        if (m_left != OnePassSize || m_onePass || m_literalSeen)
            return malformed();
        enter(State::OnePass);
        return 0;
    case LiteralPacket:
        if (m_literalSeen)
            return malformed();
        enter(State::LiteralHead);
        return 0;
    case SignaturePacket:
        // After a verification, or after a literal without a one-pass packet, further signature
        // packets are passed over.
        if (m_complete) {
            enter(State::Skip);
            return 0;
        }
        // Only a signature over the whole literal data means anything.
        if (!m_onePass || !m_literalEnded)
            return malformed();
        enter(State::SigVersion);
        return 0;
    default:
        enter(State::Skip);
        return 0;
    }
}

int FwPgpParser::onOnePass()
{
    // The key ID and nested flag that follow are not used. Only version 3, a hash FwHash supports
    // and an RSA key algorithm are accepted.
    const int version = m_buf[0];
    m_sigType = m_buf[1];
    m_hashAlgorithm = m_buf[2];
    m_keyAlgorithm = m_buf[3];
    if (version != 3 || !FwHash::isSupported(m_hashAlgorithm)
        || (m_keyAlgorithm != RsaSignEncrypt && m_keyAlgorithm != RsaSignOnly))
        return malformed();
    m_onePass = true;
    m_announced = true;
    if (m_cb.signatureParams)
        m_cb.signatureParams(m_user, m_sigType, m_hashAlgorithm, m_keyAlgorithm);
    m_inBody = false;
    enter(State::Tag);
    return 0;
}

int FwPgpParser::onSignatureParams(int sigType, int keyAlgorithm, int hashAlgorithm)
{
    // The literal content was already hashed with the announced algorithm, so the signature packet
    // must repeat exactly what the one-pass packet said.
    if (sigType != m_sigType || keyAlgorithm != m_keyAlgorithm || hashAlgorithm != m_hashAlgorithm)
        return malformed();
    return 0;
}

int FwPgpParser::startArea(quint64 size, bool hashed)
{
    // m_left has already been reduced by take() for the bytes read so far, so an area cannot reach
    // past its packet. An empty area ends at once.
    if (size > m_left)
        return malformed();
    m_inArea = true;
    m_areaHashed = hashed;
    m_areaLeft = size;
    if (size == 0)
        return onAreaEnd();
    enter(State::SubLength);
    return 0;
}

int FwPgpParser::onAreaEnd()
{
    m_inArea = false;
    // After the hashed area comes the unhashed count; after the unhashed area come the left 16
    // bits.
    enter(m_areaHashed ? State::UnhashedCount : State::Left16);
    return 0;
}

int FwPgpParser::verify()
{
    if (m_sigVersion == 4) {
        // RFC 4880 5.2.4: the version 4 trailer.
        unsigned char trailer[6] = {4, 0xff};
        qToBigEndian<quint32>(quint32(m_hashedSize), trailer + 2);
        m_hash.update(trailer, sizeof trailer);
    }
    unsigned char digest[FwHash::MaxSize];
    const size_t digestSize = m_hash.finish(digest);
    // The key is requested only now. A missing or null key counts as malformed, so the parse ends
    // as Done without a verified signature.
    const FwRsaPublicKey *key = m_cb.publicKey ? m_cb.publicKey(m_user) : nullptr;
    if (!key || key->isNull())
        return malformed();

    m_verified = key->verify(FwHash::Algorithm(m_hashAlgorithm), digest, digestSize, m_buf, m_mpiSize);
    // m_complete is set whatever the result, so any later signature packet is skipped.
    m_complete = true;
    if (m_cb.signatureResult)
        m_cb.signatureResult(m_user, m_verified);
    if (!m_verified)
        return fail(FwErrors::BadSignature);
    enter(State::Skip);
    return 0;
}
