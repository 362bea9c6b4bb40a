#pragma once

#include <QString>

// Whether a channel delivers values (input) or takes them (output).
// Process-wide, stateless values compared by address.
class HLConfigChannelDirection
{
public:
    QString key() const { return QString::fromLatin1(m_key); }
    QString name() const;

    static const HLConfigChannelDirection *input();
    static const HLConfigChannelDirection *output();

    HLConfigChannelDirection(const HLConfigChannelDirection &) = delete;
    HLConfigChannelDirection &operator=(const HLConfigChannelDirection &) = delete;

private:
    HLConfigChannelDirection(const char *key, const char *name)
        : m_key(key)
        , m_name(name)
    {
    }

    const char *m_key;
    const char *m_name;
};
