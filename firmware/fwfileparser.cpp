/*
 * Chains two push parsers: raw bytes go to the OpenPGP parser, whose static callbacks get this as
 * self. They forward key requests to the user callbacks and literal data to the metafile parser.
 * The metafile parser holds a pointer to m_callbacks, so that member is declared and initialized
 * before it.
 */
#include "firmware/fwfileparser.h"

FwFileParser::FwFileParser(const FwParserCallbacks &callbacks, void *user)
    : m_callbacks(callbacks),
      m_user(user),
      m_meta(&m_callbacks, user),
      m_pgp(
          [] {
              FwPgpCallbacks outer;
              outer.publicKey = &FwFileParser::publicKey;
              outer.literalData = &FwFileParser::literalData;
              outer.literalEnd = &FwFileParser::literalEnd;
              return outer;
          }(),
          this)
{
}

int FwFileParser::feed(const void *data, size_t size)
{
    return m_pgp.feed(static_cast<const unsigned char *>(data), size);
}

const FwRsaPublicKey *FwFileParser::publicKey(void *self)
{
    const auto *parser = static_cast<FwFileParser *>(self);
    // Without a user publicKey callback no key is offered.
    return parser->m_callbacks.publicKey ? parser->m_callbacks.publicKey(parser->m_user) : nullptr;
}

int FwFileParser::literalData(void *self, const unsigned char *data, size_t size)
{
    return static_cast<FwFileParser *>(self)->m_meta.feed(data, size);
}

int FwFileParser::literalEnd(void *self)
{
    // Answers NoValidEndRecord when the literal data ended before the metafile's end record.
    return static_cast<FwFileParser *>(self)->m_meta.finish();
}
