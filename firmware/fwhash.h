#pragma once

#include <cstddef>

#include <openssl/types.h>

// A running message digest (OpenSSL EVP) named by its OpenPGP algorithm id.
class FwHash
{
public:
    enum Algorithm { None = 0, Sha1 = 2, Sha256 = 8, Sha224 = 11 };
    static constexpr size_t MaxSize = 32;

    FwHash() = default;
    ~FwHash();
    FwHash(const FwHash &) = delete;
    FwHash &operator=(const FwHash &) = delete;

    static bool isSupported(int algorithm);
    static size_t digestSize(Algorithm algorithm);

    // Starts a new digest; false when the algorithm is not one of ours.
    bool start(Algorithm algorithm);
    void update(const void *data, size_t size);
    // Writes the digest (at most MaxSize bytes) and returns its size; 0 when
    // no digest is running. The hash is idle afterwards.
    size_t finish(unsigned char *digest);

    bool isActive() const { return m_active; }
    Algorithm algorithm() const { return m_algorithm; }

private:
    EVP_MD_CTX *m_ctx = nullptr;
    Algorithm m_algorithm = None;
    bool m_active = false;
};
