#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QMap>
#include <QMetaType>

namespace Mdns {

// One resource record. Names are fully qualified with a trailing dot; a dot
// or backslash inside a label is escaped with a backslash ("My\.Module.").
// Which data fields are meaningful depends on the type: A/AAAA the address,
// PTR the target, SRV priority, weight, port and target, TXT the attributes;
// any other type keeps its raw data.
class Record
{
public:
    Record() = default;
    Record(const QByteArray &name, quint16 type, quint32 ttl = 0, bool flushCache = false)
        : m_name(name), m_type(type), m_ttl(ttl), m_flushCache(flushCache)
    {
    }

    QByteArray name() const { return m_name; }
    void setName(const QByteArray &name) { m_name = name; }
    quint16 type() const { return m_type; }
    void setType(quint16 type) { m_type = type; }
    // Seconds; 0 announces that the record is withdrawn (a goodbye).
    quint32 ttl() const { return m_ttl; }
    void setTtl(quint32 ttl) { m_ttl = ttl; }
    // Set on unique records: receivers replace what they hold for the name and type.
    bool flushCache() const { return m_flushCache; }
    void setFlushCache(bool flush) { m_flushCache = flush; }

    QHostAddress address() const { return m_address; }
    void setAddress(const QHostAddress &address) { m_address = address; }
    QByteArray target() const { return m_target; }
    void setTarget(const QByteArray &target) { m_target = target; }
    quint16 port() const { return m_port; }
    void setPort(quint16 port) { m_port = port; }
    quint16 priority() const { return m_priority; }
    void setPriority(quint16 priority) { m_priority = priority; }
    quint16 weight() const { return m_weight; }
    void setWeight(quint16 weight) { m_weight = weight; }
    // TXT attributes; a null value stands for a key without "=" (a boolean
    // attribute), an empty one for "key=".
    QMap<QByteArray, QByteArray> attributes() const { return m_attributes; }
    void setAttributes(const QMap<QByteArray, QByteArray> &attributes) { m_attributes = attributes; }
    void addAttribute(const QByteArray &key, const QByteArray &value) { m_attributes.insert(key, value); }
    QByteArray rawData() const { return m_rawData; }
    void setRawData(const QByteArray &data) { m_rawData = data; }

    // Same name (ignoring ASCII case), type and data: the same record with
    // perhaps another TTL.
    bool sameRecord(const Record &other) const;
    bool sameData(const Record &other) const;

    bool operator==(const Record &other) const;

private:
    QByteArray m_name;
    quint16 m_type = 0;
    quint32 m_ttl = 0;
    bool m_flushCache = false;
    QHostAddress m_address;
    QByteArray m_target;
    quint16 m_port = 0;
    quint16 m_priority = 0;
    quint16 m_weight = 0;
    QMap<QByteArray, QByteArray> m_attributes;
    QByteArray m_rawData;
};

// DNS names compare without regard to ASCII case (RFC 1035 section 2.3.3).
bool sameName(const QByteArray &a, const QByteArray &b);
// A lower-case form for use as a key.
QByteArray nameKey(const QByteArray &name);
// The first label of a name, unescaped ("My.Module" of "My\.Module._x._tcp.local.").
QByteArray firstLabel(const QByteArray &name);
// The name after the first label ("_x._tcp.local." of the above).
QByteArray parentName(const QByteArray &name);
// Escapes a single label for use in a name.
QByteArray escapeLabel(const QByteArray &label);

} // namespace Mdns

Q_DECLARE_METATYPE(Mdns::Record)
