#pragma once

#include <QByteArray>
#include <QMap>
#include <QMetaType>

namespace Mdns {

// A DNS-SD service instance as browsed or announced: its type with domain
// ("_norvel-rovas-mb._tcp.local."), its instance name (one unescaped label,
// "Rovas 1"), the host name it runs on ("rovas-1.local."), its port and the
// attributes of its TXT record.
class Service
{
public:
    QByteArray type() const { return m_type; }
    void setType(const QByteArray &type) { m_type = type; }
    QByteArray name() const { return m_name; }
    void setName(const QByteArray &name) { m_name = name; }
    QByteArray hostname() const { return m_hostname; }
    void setHostname(const QByteArray &hostname) { m_hostname = hostname; }
    quint16 port() const { return m_port; }
    void setPort(quint16 port) { m_port = port; }
    QMap<QByteArray, QByteArray> attributes() const { return m_attributes; }
    void setAttributes(const QMap<QByteArray, QByteArray> &attributes) { m_attributes = attributes; }
    void addAttribute(const QByteArray &key, const QByteArray &value) { m_attributes.insert(key, value); }

    // The instance's own DNS name: the escaped instance name followed by the type.
    QByteArray fullName() const;

    bool operator==(const Service &other) const = default;

private:
    QByteArray m_type;
    QByteArray m_name;
    QByteArray m_hostname;
    quint16 m_port = 0;
    QMap<QByteArray, QByteArray> m_attributes;
};

} // namespace Mdns

Q_DECLARE_METATYPE(Mdns::Service)
