#pragma once

#include <cstddef>

#include "firmware/fwmetaparser.h"
#include "firmware/fwparsercallbacks.h"
#include "firmware/fwpgpparser.h"

// The push parser of a whole firmware file: the OpenPGP signed message and
// the metafile inside its literal data. Feed it the file in chunks.
class FwFileParser
{
public:
    enum Answer { MoreData = FwPgpParser::MoreData, Done = FwPgpParser::Done };

    FwFileParser(const FwParserCallbacks &callbacks, void *user);
    FwFileParser(const FwFileParser &) = delete;
    FwFileParser &operator=(const FwFileParser &) = delete;

    // MoreData while the chunk ends inside a packet, Done at a packet
    // boundary or once the parse has ended, or a negative parse code.
    int feed(const void *data, size_t size);

    // The parse has ended (malformed message or error): stop reading.
    bool isStopped() const { return m_pgp.isStopped(); }

    bool signatureAnnounced() const { return m_pgp.signatureAnnounced(); }
    bool signatureComplete() const { return m_pgp.signatureComplete(); }
    bool signatureVerified() const { return m_pgp.signatureVerified(); }

private:
    static const FwRsaPublicKey *publicKey(void *self);
    static int literalData(void *self, const unsigned char *data, size_t size);
    static int literalEnd(void *self);

    FwParserCallbacks m_callbacks;
    void *m_user;
    FwMetaParser m_meta;
    FwPgpParser m_pgp;
};
