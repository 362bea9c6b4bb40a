/*
 * Loads RSA public keys from PEM text through OpenSSL and checks PKCS#1 v1.5 signatures against a
 * digest. verify() runs only the raw public operation, with no padding, on the signature
 * left-padded to the modulus size. It then compares the whole recovered block byte for byte with
 * the expected layout, once for each DigestInfo prefix listed for the requested hash. The key is
 * held in a shared_ptr with EVP_PKEY_free as deleter, so copies of an FwRsaPublicKey share one
 * key.
 */
#include "firmware/fwrsapublickey.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <cstring>

namespace {

// DER DigestInfo prefixes (RFC 8017, 9.2), each with and without the NULL
// parameter of the algorithm identifier.
struct DigestInfoPrefix
{
    FwHash::Algorithm algorithm;
    const unsigned char *bytes;
    size_t size;
};

const unsigned char sha1Null[] = {0x30, 0x21, 0x30, 0x09, 0x06, 0x05, 0x2b, 0x0e,
                                  0x03, 0x02, 0x1a, 0x05, 0x00, 0x04, 0x14};
const unsigned char sha1Bare[] = {0x30, 0x1f, 0x30, 0x07, 0x06, 0x05, 0x2b,
                                  0x0e, 0x03, 0x02, 0x1a, 0x04, 0x14};
const unsigned char sha224Null[] = {0x30, 0x2d, 0x30, 0x0d, 0x06, 0x09, 0x60, 0x86, 0x48, 0x01,
                                    0x65, 0x03, 0x04, 0x02, 0x04, 0x05, 0x00, 0x04, 0x1c};
const unsigned char sha224Bare[] = {0x30, 0x2b, 0x30, 0x0b, 0x06, 0x09, 0x60, 0x86, 0x48,
                                    0x01, 0x65, 0x03, 0x04, 0x02, 0x04, 0x04, 0x1c};
const unsigned char sha256Null[] = {0x30, 0x31, 0x30, 0x0d, 0x06, 0x09, 0x60, 0x86, 0x48, 0x01,
                                    0x65, 0x03, 0x04, 0x02, 0x01, 0x05, 0x00, 0x04, 0x20};
const unsigned char sha256Bare[] = {0x30, 0x2f, 0x30, 0x0b, 0x06, 0x09, 0x60, 0x86, 0x48,
                                    0x01, 0x65, 0x03, 0x04, 0x02, 0x01, 0x04, 0x20};

const DigestInfoPrefix prefixes[] = {
    {FwHash::Sha1, sha1Null, sizeof sha1Null},     {FwHash::Sha1, sha1Bare, sizeof sha1Bare},
    {FwHash::Sha224, sha224Null, sizeof sha224Null}, {FwHash::Sha224, sha224Bare, sizeof sha224Bare},
    {FwHash::Sha256, sha256Null, sizeof sha256Null}, {FwHash::Sha256, sha256Bare, sizeof sha256Bare},
};

// EM = 0x00 0x01 PS(0xff, at least 8) 0x00 DigestInfo digest, exactly k bytes.
bool matchesEncoding(const unsigned char *em, size_t k, const DigestInfoPrefix &prefix,
                     const unsigned char *digest, size_t digestSize)
{
    const size_t tLen = prefix.size + digestSize;
    // For example, with k = 256, a 19-byte prefix and a 32-byte digest, tLen is 51 and psLen is
    // 256 - 51 - 3 = 202. The bound tLen + 11 keeps the padding at 8 bytes or more.
    if (k < tLen + 11)
        return false;
    const size_t psLen = k - tLen - 3;
    if (em[0] != 0x00 || em[1] != 0x01)
        return false;
    for (size_t i = 0; i < psLen; ++i) {
        if (em[2 + i] != 0xff)
            return false;
    }
    const unsigned char *t = em + 2 + psLen;
    return t[0] == 0x00 && std::memcmp(t + 1, prefix.bytes, prefix.size) == 0
           && std::memcmp(t + 1 + prefix.size, digest, digestSize) == 0;
}

} // namespace

FwRsaPublicKey FwRsaPublicKey::fromPem(const QByteArray &pem)
{
    FwRsaPublicKey key;
    BIO *bio = BIO_new_mem_buf(pem.constData(), int(pem.size()));
    if (!bio)
        return key;
    EVP_PKEY *pkey = PEM_read_bio_PUBKEY(bio, nullptr, nullptr, nullptr);
    // The BIO is freed as soon as the key is read. On each reject path pkey is freed, and on
    // success the shared_ptr takes it.
    BIO_free(bio);
    if (!pkey)
        return key;
    const int size = EVP_PKEY_get_size(pkey);
    // Only RSA keys whose size fits MaxModulusSize are accepted, which lets verify() work in fixed
    // stack buffers.
    if (!EVP_PKEY_is_a(pkey, "RSA") || size <= 0 || size_t(size) > MaxModulusSize) {
        EVP_PKEY_free(pkey);
        return key;
    }
    key.m_key.reset(pkey, EVP_PKEY_free);
    return key;
}

size_t FwRsaPublicKey::modulusSize() const
{
    // 0 for a null key, which makes verify() answer false.
    return m_key ? size_t(EVP_PKEY_get_size(m_key.get())) : 0;
}

bool FwRsaPublicKey::verify(FwHash::Algorithm algorithm, const unsigned char *digest, size_t digestSize,
                            const unsigned char *signature, size_t signatureSize) const
{
    const size_t k = modulusSize();
    if (k == 0 || signatureSize == 0 || signatureSize > k || digestSize != FwHash::digestSize(algorithm))
        return false;

    unsigned char s[MaxModulusSize] = {};
    // A shorter signature is right-aligned in the zeroed buffer; for example, 255 bytes under a
    // 256-byte modulus get one leading zero.
    std::memcpy(s + (k - signatureSize), signature, signatureSize);

    // The bare RSA public operation; the padding is checked below in full.
    unsigned char em[MaxModulusSize];
    size_t emSize = sizeof em;
    EVP_PKEY_CTX *ctx = EVP_PKEY_CTX_new_from_pkey(nullptr, m_key.get(), nullptr);
    const bool ok = ctx && EVP_PKEY_verify_recover_init(ctx) == 1
                    && EVP_PKEY_CTX_set_rsa_padding(ctx, RSA_NO_PADDING) == 1
                    && EVP_PKEY_verify_recover(ctx, em, &emSize, s, k) == 1 && emSize == k;
    EVP_PKEY_CTX_free(ctx);
    if (!ok)
        return false;

    // Both the form with the NULL parameter and the form without it are accepted for the requested
    // hash.
    for (const DigestInfoPrefix &prefix : prefixes) {
        if (prefix.algorithm == algorithm && matchesEncoding(em, k, prefix, digest, digestSize))
            return true;
    }
    return false;
}
