#pragma once

#include <QtGlobal>
#include <cstddef>

#include "firmware/fwhash.h"
#include "firmware/fwrsapublickey.h"

// What the OpenPGP layer hands on. The literal data callbacks answer 0 or a
// negative parse code, which ends the parse with that code.
struct FwPgpCallbacks
{
    const FwRsaPublicKey *(*publicKey)(void *user) = nullptr;
    void (*signatureParams)(void *user, int sigType, int hashAlgorithm, int keyAlgorithm) = nullptr;
    void (*signatureResult)(void *user, bool verified) = nullptr;
    // Subpackets of up to 512 bytes; longer ones are hashed and passed over.
    void (*signatureSubpacket)(void *user, bool hashed, int type, const unsigned char *data, size_t size) = nullptr;
    int (*literalData)(void *user, const unsigned char *data, size_t size) = nullptr;
    int (*literalEnd)(void *user) = nullptr;
};

// Push parser of an OpenPGP signed message (RFC 4880): a one-pass signature
// packet, one binary literal data packet and the RSA signature over it.
// Other packets are passed over. A malformed message ends the parse as done
// without a verified signature; a signature that does not verify ends it
// with -214.
class FwPgpParser
{
public:
    enum Answer { MoreData = 0, Done = 1 };
    static constexpr size_t StraddleSize = 512;

    FwPgpParser(const FwPgpCallbacks &callbacks, void *user);
    FwPgpParser(const FwPgpParser &) = delete;
    FwPgpParser &operator=(const FwPgpParser &) = delete;

    // MoreData while the input ends inside a packet, Done at a packet
    // boundary or once the parse has ended, or a negative parse code.
    int feed(const unsigned char *data, size_t size);

    // Nothing further will be read: the message was malformed or failed.
    bool isStopped() const { return m_state == State::Stopped; }

    bool signatureAnnounced() const { return m_announced; }
    bool signatureComplete() const { return m_complete; }
    bool signatureVerified() const { return m_verified; }

private:
    enum class State {
        Tag,
        OldLength,
        NewLength,
        OnePass,
        LiteralHead,
        LiteralName,
        LiteralDate,
        LiteralContent,
        SigVersion,
        SigV3,
        SigV4,
        SubLength,
        SubBody,
        SubSkip,
        UnhashedCount,
        Left16,
        MpiLength,
        MpiValue,
        Skip,
        Stopped,
    };

    size_t take(const unsigned char *&p, const unsigned char *end, quint64 want);
    int gather(const unsigned char *&p, const unsigned char *end, size_t need);
    void enter(State state);
    int malformed();
    int fail(int code);

    int startBody();
    int onOnePass();
    int onSignatureParams(int sigType, int keyAlgorithm, int hashAlgorithm);
    int startArea(quint64 size, bool hashed);
    int onAreaEnd();
    int verify();

    FwPgpCallbacks m_cb;
    void *m_user;
    State m_state = State::Tag;
    int m_error = 0;

    unsigned char m_buf[StraddleSize];
    size_t m_bufLen = 0;

    int m_tag = 0;
    bool m_inBody = false;
    quint64 m_left = 0;     // bytes of the packet body still to come
    quint64 m_partLeft = 0; // bytes of the current field still to come

    // One-pass signature parameters.
    bool m_onePass = false;
    int m_sigType = 0;
    int m_hashAlgorithm = 0;
    int m_keyAlgorithm = 0;

    bool m_literalSeen = false;
    bool m_literalEnded = false;
    FwHash m_hash;

    // Signature packet being read.
    int m_sigVersion = 0;
    quint64 m_hashedSize = 0;
    bool m_inArea = false;
    bool m_areaHashed = false;
    quint64 m_areaLeft = 0;
    size_t m_mpiSize = 0;

    bool m_announced = false;
    bool m_complete = false;
    bool m_verified = false;
};
