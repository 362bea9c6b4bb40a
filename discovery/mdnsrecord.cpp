/*
 * Compares records and splits escaped names. Record identity ignores the TTL and the ASCII case of
 * names. The label helpers cut a name at its first unescaped dot, the reverse of what escapeLabel
 * builds.
 */
#include "discovery/mdnsrecord.h"

#include "discovery/mdnsdefs.h"

namespace Mdns {

// Compares only the fields that the type uses, so leftover values in other fields are ignored.
// Names inside the data compare without case.
bool Record::sameData(const Record &other) const
{
    if (m_type != other.m_type)
        return false;
    switch (m_type) {
    case A:
    case AAAA:
        return m_address == other.m_address;
    case PTR:
        return sameName(m_target, other.m_target);
    case SRV:
        return m_priority == other.m_priority && m_weight == other.m_weight
            && m_port == other.m_port && sameName(m_target, other.m_target);
    case TXT:
        return m_attributes == other.m_attributes;
    default:
        return m_rawData == other.m_rawData;
    }
}

bool Record::sameRecord(const Record &other) const
{
    return sameName(m_name, other.m_name) && sameData(other);
}

// Exact equality, field by field: unlike sameRecord, the case of names, the TTL and the
// cache-flush bit all count.
bool Record::operator==(const Record &other) const
{
    return m_name == other.m_name && m_type == other.m_type && m_ttl == other.m_ttl
        && m_flushCache == other.m_flushCache && m_address == other.m_address
        && m_target == other.m_target && m_port == other.m_port
        && m_priority == other.m_priority && m_weight == other.m_weight
        && m_attributes == other.m_attributes && m_rawData == other.m_rawData;
}

bool sameName(const QByteArray &a, const QByteArray &b)
{
    // The sizes are checked first, so comparing a.size() bytes covers both names in full.
    return a.size() == b.size() && qstrnicmp(a.constData(), b.constData(), a.size()) == 0;
}

QByteArray nameKey(const QByteArray &name)
{
    return name.toLower();
}

// Returns the index of the first dot without a backslash before it, or the size if there is none;
// for My\.Module._x. it is 10.
static int firstLabelEnd(const QByteArray &name)
{
    for (int i = 0; i < name.size(); ++i) {
        if (name.at(i) == '\\')
            ++i;
        else if (name.at(i) == '.')
            return i;
    }
    return name.size();
}

QByteArray firstLabel(const QByteArray &name)
{
    const int end = firstLabelEnd(name);
    QByteArray label;
    label.reserve(end);
    for (int i = 0; i < end; ++i) {
        // A backslash with nothing after it inside the label is kept as a literal character.
        if (name.at(i) == '\\' && i + 1 < end)
            ++i;
        label.append(name.at(i));
    }
    return label;
}

QByteArray parentName(const QByteArray &name)
{
    // Skips the label and its dot; for a single label such as local. the result is empty.
    return name.mid(firstLabelEnd(name) + 1);
}

QByteArray escapeLabel(const QByteArray &label)
{
    QByteArray out;
    out.reserve(label.size());
    for (char c : label) {
        if (c == '.' || c == '\\')
            out.append('\\');
        out.append(c);
    }
    return out;
}

} // namespace Mdns
