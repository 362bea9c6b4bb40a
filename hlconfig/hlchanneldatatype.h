#pragma once

#include <QString>

// What a channel's values are (analog samples, discrete states, or one of
// the module's own kinds). Process-wide, stateless values compared by
// address.
class HLChannelDataType
{
public:
    QString key() const { return QString::fromLatin1(m_key); }
    QString name() const;

    static const HLChannelDataType *analog();
    static const HLChannelDataType *discrete();
    static const HLChannelDataType *zvAcq();
    static const HLChannelDataType *zvMeas();
    static const HLChannelDataType *zvEvent();

    HLChannelDataType(const HLChannelDataType &) = delete;
    HLChannelDataType &operator=(const HLChannelDataType &) = delete;

private:
    HLChannelDataType(const char *key, const char *name)
        : m_key(key)
        , m_name(name)
    {
    }

    const char *m_key;
    const char *m_name;
};
