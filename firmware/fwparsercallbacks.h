#pragma once

#include <QString>

#include <QtGlobal>
#include <cstddef>

#include "firmware/firmwareinfo.h"
#include "firmware/fwrsapublickey.h"

// The prefix of a metafile data block.
struct FwDataBlockPrefix
{
    int prefixSize = 0;
    int hashType = 0; // 0 none, 1 SHA-256 in the suffix, other: suffix not checked
    quint32 suffixOffset = 0;
    int suffixSize = 0;
    quint32 dataSize = 0;
};

// What the firmware file parser reports, in file order. Every entry is
// optional; a callback that answers false fails the parse with -201.
struct FwParserCallbacks
{
    // The key the file's signature must verify with; null when there is none.
    const FwRsaPublicKey *(*publicKey)(void *user) = nullptr;
    bool (*deviceEntry)(void *user, const FirmwareInfo::Device &device) = nullptr;
    bool (*auxName)(void *user, const QString &name) = nullptr;
    bool (*fwType)(void *user, const QString &name) = nullptr;
    bool (*version)(void *user, const QString &text) = nullptr;
    bool (*dataPrefix)(void *user, const FwDataBlockPrefix &prefix) = nullptr;
    bool (*dataContent)(void *user, const unsigned char *data, size_t size) = nullptr;
    bool (*dataSuffix)(void *user, const unsigned char *data, size_t size) = nullptr;
    // Only for blocks whose suffix carries a SHA-256 of the data.
    bool (*dataCheck)(void *user, bool hashMatches) = nullptr;
    bool (*encryptedPayload)(void *user, const unsigned char *data, size_t size) = nullptr;
    bool (*tag)(void *user, const unsigned char *data, size_t size) = nullptr;
};
