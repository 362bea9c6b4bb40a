#pragma once

#include <QByteArray>
#include <QMetaType>

namespace Mdns {

// One question: a name and a record type (ANY for all), optionally asking
// for a unicast answer (the QU bit of RFC 6762 section 5.4).
class Query
{
public:
    Query() = default;
    Query(const QByteArray &name, quint16 type, bool unicastResponse = false)
        : m_name(name), m_type(type), m_unicastResponse(unicastResponse)
    {
    }

    QByteArray name() const { return m_name; }
    void setName(const QByteArray &name) { m_name = name; }
    quint16 type() const { return m_type; }
    void setType(quint16 type) { m_type = type; }
    bool unicastResponse() const { return m_unicastResponse; }
    void setUnicastResponse(bool unicast) { m_unicastResponse = unicast; }

    bool operator==(const Query &other) const = default;

private:
    QByteArray m_name;
    quint16 m_type = 0;
    bool m_unicastResponse = false;
};

} // namespace Mdns

Q_DECLARE_METATYPE(Mdns::Query)
