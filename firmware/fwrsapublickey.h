#pragma once

#include <QByteArray>

#include <cstddef>
#include <memory>

#include <openssl/types.h>

#include "firmware/fwhash.h"

// An RSA public key that checks RSASSA-PKCS1-v1_5 signatures strictly: the
// whole encoded message is rebuilt and compared, so signatures forged
// against lenient parsers (small public exponents) do not pass.
class FwRsaPublicKey
{
public:
    static constexpr size_t MaxModulusSize = 512;

    FwRsaPublicKey() = default;

    // A PEM SubjectPublicKeyInfo RSA key of at most 4096 bits; a null key
    // when the text is not one.
    static FwRsaPublicKey fromPem(const QByteArray &pem);

    bool isNull() const { return !m_key; }
    size_t modulusSize() const;

    // `signature` is the big-endian signature value; a value shorter than
    // the modulus stands for one with leading zero bytes.
    bool verify(FwHash::Algorithm algorithm, const unsigned char *digest, size_t digestSize,
                const unsigned char *signature, size_t signatureSize) const;

private:
    std::shared_ptr<EVP_PKEY> m_key;
};
