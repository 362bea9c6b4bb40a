/*
 * Wraps an OpenSSL EVP digest; the context is created on the first start, reused by later starts
 * and freed with the object, while m_active gates update and finish.
 */
#include "firmware/fwhash.h"

#include <openssl/evp.h>

// None and any id outside the enum give null, which start turns into false.
static const EVP_MD *mdOf(FwHash::Algorithm algorithm)
{
    switch (algorithm) {
    case FwHash::Sha1:
        return EVP_sha1();
    case FwHash::Sha224:
        return EVP_sha224();
    case FwHash::Sha256:
        return EVP_sha256();
    case FwHash::None:
        break;
    }
    return nullptr;
}

FwHash::~FwHash()
{
    EVP_MD_CTX_free(m_ctx);
}

bool FwHash::isSupported(int algorithm)
{
    return algorithm == Sha1 || algorithm == Sha224 || algorithm == Sha256;
}

// SHA-1, SHA-224 and SHA-256 digest lengths; MaxSize covers the largest.
size_t FwHash::digestSize(Algorithm algorithm)
{
    switch (algorithm) {
    case Sha1:
        return 20;
    case Sha224:
        return 28;
    case Sha256:
        return 32;
    case None:
        break;
    }
    return 0;
}

bool FwHash::start(Algorithm algorithm)
{
    // Cleared first so that a failed start leaves the hash idle even if a digest was running.
    m_active = false;
    const EVP_MD *md = mdOf(algorithm);
    if (!md)
        return false;
    if (!m_ctx)
        m_ctx = EVP_MD_CTX_new();
    if (!m_ctx || EVP_DigestInit_ex(m_ctx, md, nullptr) != 1)
        return false;
    m_algorithm = algorithm;
    m_active = true;
    return true;
}

void FwHash::update(const void *data, size_t size)
{
    if (m_active && size > 0)
        EVP_DigestUpdate(m_ctx, data, size);
}

size_t FwHash::finish(unsigned char *digest)
{
    if (!m_active)
        return 0;
    // Marked idle before finalizing, so a failed final also ends the digest.
    m_active = false;
    unsigned int size = 0;
    if (EVP_DigestFinal_ex(m_ctx, digest, &size) != 1)
        return 0;
    return size;
}
