/*
 * Turns multicast DNS packets into Message objects and back. fromPacket() reads the header and
 * checks the section counts against the packet size. It then reads questions and records through a
 * Reader whose first fault ends parsing and fails the whole packet; only class IN entries are
 * kept, and authority records are dropped. toPacket() writes through a Writer that compresses
 * repeated name suffixes, and each record's data length is patched in after its data is written.
 * Both return an empty result when `err` already holds an error, and otherwise add their own error
 * on failure.
 */
#include "discovery/mdnspacket.h"

#include <QHash>
#include <QtEndian>

#include "discovery/mdnsdefs.h"

namespace Mdns {

namespace {

constexpr int HeaderSize = 12;
constexpr int MaxNameLength = 255; // wire form, length bytes and final zero included
constexpr int MaxLabelLength = 63;
constexpr quint16 ClassIn = 1;
constexpr quint16 ClassAny = 255;
// In a question's class the top bit asks for a unicast response, and in a record's class it is the
// cache-flush bit; the other 15 bits are the class.
constexpr quint16 TopBit = 0x8000;
constexpr quint16 FlagResponse = 0x8000;
constexpr quint16 FlagAuthoritative = 0x0400;
constexpr quint16 FlagTruncated = 0x0200;

// Bounds-checked reading of one packet; the first fault sticks.
class Reader
{
public:
    explicit Reader(const QByteArray &packet)
        : m_data(reinterpret_cast<const uchar *>(packet.constData())), m_size(packet.size())
    {
    }

    // After the first fault every read returns 0 or an empty value, so a caller can read a whole
    // record and check failed() once.
    bool failed() const { return !m_fault.isEmpty(); }
    QString fault() const { return m_fault; }
    int pos() const { return m_pos; }
    int size() const { return m_size; }
    int remaining() const { return m_size - m_pos; }

    void fail(const QString &why)
    {
        if (m_fault.isEmpty())
            m_fault = why;
    }

    bool need(int n)
    {
        if (failed())
            return false;
        if (n > remaining()) {
            fail(QStringLiteral("truncated at byte %1").arg(m_pos));
            return false;
        }
        return true;
    }

    quint16 u16()
    {
        if (!need(2))
            return 0;
        const quint16 v = qFromBigEndian<quint16>(m_data + m_pos);
        m_pos += 2;
        return v;
    }

    quint32 u32()
    {
        if (!need(4))
            return 0;
        const quint32 v = qFromBigEndian<quint32>(m_data + m_pos);
        m_pos += 4;
        return v;
    }

    QByteArray bytes(int n)
    {
        if (!need(n))
            return {};
        QByteArray b(reinterpret_cast<const char *>(m_data + m_pos), n);
        m_pos += n;
        return b;
    }

    // A name at the current position, following compression pointers. Each
    // pointer must point before the label sequence it continues, so every
    // jump goes strictly backwards and loops are impossible.
    QByteArray name()
    {
        if (failed())
            return {};
        QByteArray out;
        int p = m_pos;
        int sequenceStart = m_pos;
        // wireLength starts at 1 for the final zero byte and grows by each label's length byte and
        // bytes, so the 255 limit applies to the wire form, not to the escaped text.
        int wireLength = 1;
        bool jumped = false;
        for (;;) {
            if (p >= m_size) {
                fail(QStringLiteral("name runs past the end at byte %1").arg(p));
                return {};
            }
            const uchar len = m_data[p];
            // Example: the bytes C0 0C point to offset 12, the first byte after the header. A
            // target inside the header, or one not before the current sequence's start, fails.
            // Only the first jump sets m_pos, just past its two bytes, because reading goes on
            // after the name where it first left the packet's flow.
            if ((len & 0xC0) == 0xC0) {
                if (p + 1 >= m_size) {
                    fail(QStringLiteral("compression pointer cut off at byte %1").arg(p));
                    return {};
                }
                const int target = ((len & 0x3F) << 8) | m_data[p + 1];
                if (target < HeaderSize || target >= sequenceStart) {
                    fail(QStringLiteral("compression pointer at byte %1 to %2 does not point backwards into the packet")
                             .arg(p).arg(target));
                    return {};
                }
                if (!jumped)
                    m_pos = p + 2;
                jumped = true;
                p = sequenceStart = target;
                continue;
            }
            if (len & 0xC0) {
                fail(QStringLiteral("unknown label type at byte %1").arg(p));
                return {};
            }
            if (len == 0) {
                if (!jumped)
                    m_pos = p + 1;
                break;
            }
            if (p + 1 + len > m_size) {
                fail(QStringLiteral("label at byte %1 runs past the end").arg(p));
                return {};
            }
            wireLength += 1 + len;
            if (wireLength > MaxNameLength) {
                fail(QStringLiteral("name at byte %1 longer than 255 bytes").arg(m_pos));
                return {};
            }
            out += escapeLabel(QByteArray(reinterpret_cast<const char *>(m_data + p + 1), len));
            out += '.';
            p += 1 + len;
        }
        // The root name, a lone zero byte, reads as ".".
        return out.isEmpty() ? QByteArrayLiteral(".") : out;
    }

    void seek(int pos) { m_pos = pos; }

private:
    const uchar *m_data;
    int m_size;
    int m_pos = 0;
    QString m_fault;
};

QMap<QByteArray, QByteArray> parseTxt(const QByteArray &data, Reader &r)
{
    // RFC 6763 section 6: empty strings carry nothing, strings without a key
    // ("=value") are ignored, a key without "=" is a boolean attribute, and
    // only the first occurrence of a key counts.
    QMap<QByteArray, QByteArray> attributes;
    // Example: the strings "a=1", "b", "c=", "a=2" and "=x" give a → "1", b → a null value and c →
    // an empty one; the second "a" and "=x" are skipped. writeRecord() keeps the same distinction,
    // writing "b" and "c=".
    int p = 0;
    while (p < data.size()) {
        const int len = uchar(data.at(p));
        // A length byte pointing past the data fails the reader, and through it the whole packet.
        if (p + 1 + len > data.size()) {
            r.fail(QStringLiteral("TXT string runs past its record"));
            return {};
        }
        const QByteArray entry = data.mid(p + 1, len);
        p += 1 + len;
        if (entry.isEmpty() || entry.startsWith('='))
            continue;
        const int eq = entry.indexOf('=');
        const QByteArray key = eq < 0 ? entry : entry.left(eq);
        if (attributes.contains(key))
            continue;
        QByteArray value;
        if (eq >= 0) {
            value = entry.mid(eq + 1);
            if (value.isNull())
                value = QByteArray(""); // "key=": present but empty, unlike a boolean key
        }
        attributes.insert(key, value);
    }
    return attributes;
}

// Fixed fields are read before the data length is checked, so a name or field that is cut short
// makes need() fail, and nothing beyond the name is stored. Records of other classes are parsed
// too, so malformed data there also fails the packet; `keep` only tells the caller whether to use
// the record.
bool readRecord(Reader &r, Record &record, bool &keep)
{
    record.setName(r.name());
    const quint16 type = r.u16();
    const quint16 cls = r.u16();
    quint32 ttl = r.u32();
    const quint16 rdLength = r.u16();
    if (!r.need(rdLength))
        return false;
    const int end = r.pos() + rdLength;
    // RFC 2181 section 8: a TTL with the top bit set counts as zero.
    if (ttl & 0x80000000u)
        ttl = 0;
    record.setType(type);
    record.setTtl(ttl);
    record.setFlushCache(cls & TopBit);
    // The flush bit is masked off first, so a class IN record with cache-flush set is still kept.
    keep = (cls & ~TopBit) == ClassIn;

    switch (type) {
    case A:
    case AAAA: {
        const int size = type == A ? 4 : 16;
        if (rdLength != size) {
            r.fail(QStringLiteral("address record of %1 bytes").arg(rdLength));
            return false;
        }
        const QByteArray b = r.bytes(size);
        if (type == A)
            record.setAddress(QHostAddress(qFromBigEndian<quint32>(b.constData())));
        else
            record.setAddress(QHostAddress(reinterpret_cast<const quint8 *>(b.constData())));
        break;
    }
    case PTR:
        record.setTarget(r.name());
        break;
    case SRV:
        record.setPriority(r.u16());
        record.setWeight(r.u16());
        record.setPort(r.u16());
        record.setTarget(r.name());
        break;
    case TXT:
        record.setAttributes(parseTxt(r.bytes(rdLength), r));
        break;
    default:
        record.setRawData(r.bytes(rdLength));
        break;
    }
    // The data must be used exactly: a PTR or SRV whose name ends before rdLength fails, and so
    // does one that runs past it. Compressed names count only the bytes they take at this
    // position.
    if (!r.failed() && r.pos() != end)
        r.fail(QStringLiteral("record data of %1 bytes not used exactly").arg(rdLength));
    return !r.failed();
}

// Writes names with compression: every suffix written is remembered by its
// wire form. Case counts, so that names read back exactly as written.
class Writer
{
public:
    QByteArray data;
    QString fault;

    void u16(quint16 v)
    {
        char b[2];
        qToBigEndian(v, b);
        data.append(b, 2);
    }

    void u32(quint32 v)
    {
        char b[4];
        qToBigEndian(v, b);
        data.append(b, 4);
    }

    void name(const QByteArray &name)
    {
        QList<QByteArray> labels;
        // A name that cannot be split writes nothing; its fault makes toPacket() discard the whole
        // packet.
        if (!splitName(name, labels))
            return;
        // Example: after "a.b.local." is written at offset 12, writing "c.b.local." emits the
        // label c and then a pointer to offset 14, where "b.local." began. Offsets at or past
        // 0x4000 are not remembered, since a pointer holds only 14 bits.
        for (int i = 0; i < labels.size(); ++i) {
            QByteArray suffix;
            for (int j = i; j < labels.size(); ++j)
                suffix += char(labels.at(j).size()) + labels.at(j);
            const auto it = m_offsets.constFind(suffix);
            if (it != m_offsets.constEnd()) {
                u16(quint16(0xC000 | *it));
                return;
            }
            if (data.size() < 0x4000)
                m_offsets.insert(suffix, data.size());
            data.append(char(labels.at(i).size()));
            data.append(labels.at(i));
        }
        data.append('\0');
    }

private:
    bool splitName(const QByteArray &name, QList<QByteArray> &labels)
    {
        // The root name has no labels and is written as a single zero byte.
        if (name == ".")
            return true;
        QByteArray label;
        int wireLength = 1;
        for (int i = 0; i <= name.size(); ++i) {
            const bool end = i == name.size();
            // A backslash takes the next character into the label as it is, so "a\.b" is one label
            // and only an unescaped dot ends a label.
            if (!end && name.at(i) == '\\' && i + 1 < name.size()) {
                label.append(name.at(++i));
                continue;
            }
            if (end || name.at(i) == '.') {
                // Only an empty label at the very end counts as the trailing dot; "a..b", a
                // leading dot or an empty name all fail here.
                if (end && label.isEmpty() && !labels.isEmpty())
                    break; // the trailing dot
                if (label.isEmpty() || label.size() > MaxLabelLength) {
                    fault = QStringLiteral("name \"%1\" has an empty or over-long label").arg(QString::fromUtf8(name));
                    return false;
                }
                wireLength += 1 + label.size();
                labels.append(label);
                label.clear();
                continue;
            }
            label.append(name.at(i));
        }
        if (wireLength > MaxNameLength) {
            fault = QStringLiteral("name \"%1\" longer than 255 bytes").arg(QString::fromUtf8(name));
            return false;
        }
        return true;
    }

    QHash<QByteArray, int> m_offsets;
};

void writeRecord(Writer &w, const Record &record)
{
    w.name(record.name());
    w.u16(record.type());
    w.u16(ClassIn | (record.flushCache() ? TopBit : 0));
    w.u32(record.ttl());
    // The data length is written as 0 first and patched once the data's size is known.
    const int lengthAt = w.data.size();
    w.u16(0);
    switch (record.type()) {
    case A:
        w.u32(record.address().toIPv4Address());
        break;
    case AAAA: {
        const Q_IPV6ADDR a = record.address().toIPv6Address();
        w.data.append(reinterpret_cast<const char *>(a.c), 16);
        break;
    }
    case PTR:
        w.name(record.target());
        break;
    case SRV:
        w.u16(record.priority());
        w.u16(record.weight());
        w.u16(record.port());
        w.name(record.target());
        break;
    case TXT: {
        const auto attributes = record.attributes();
        if (attributes.isEmpty())
            w.data.append('\0'); // RFC 6763 section 6.1: never empty
        for (auto it = attributes.cbegin(); it != attributes.cend(); ++it) {
            QByteArray entry = it.key();
            if (!it.value().isNull())
                entry += '=' + it.value();
            // An empty key or one containing '=' would not read back as written, and an entry over
            // 255 bytes does not fit its length byte. Either case sets the fault and stops writing
            // this record.
            if (it.key().isEmpty() || it.key().contains('=') || entry.size() > 255) {
                w.fault = QStringLiteral("TXT entry \"%1\" cannot be written").arg(QString::fromUtf8(entry.left(64)));
                return;
            }
            w.data.append(char(entry.size()));
            w.data.append(entry);
        }
        break;
    }
    default:
        w.data.append(record.rawData());
        break;
    }
    const int length = w.data.size() - lengthAt - 2;
    // The data length must fit its 16-bit field.
    if (length > 0xFFFF) {
        w.fault = QStringLiteral("record data too long");
        return;
    }
    qToBigEndian(quint16(length), w.data.data() + lengthAt);
}

} // namespace

Message fromPacket(const QByteArray &packet, XwError &err)
{
    if (err.isError())
        return {};
    Reader r(packet);
    Message message;
    const auto malformed = [&](const QString &why) {
        err.add(XwError(MalformedPacket, ErrorType, QStringLiteral("Malformed multicast DNS packet: %1").arg(why)));
        return Message();
    };
    if (packet.size() < HeaderSize)
        return malformed(QStringLiteral("shorter than its header"));
    message.setTransactionId(r.u16());
    const quint16 flags = r.u16();
    message.setResponse(flags & FlagResponse);
    message.setTruncated(flags & FlagTruncated);
    // The counts are 16-bit, so their sum fits in an int. 65535 questions alone need at least
    // 327675 bytes, so they fail the check below for any packet.
    const int questions = r.u16();
    const int answers = r.u16();
    const int authorities = r.u16();
    const int additionals = r.u16();
    // A question takes at least 5 bytes, a record at least 11: counts beyond
    // what the packet can hold are refused before anything is allocated.
    if (qint64(questions) * 5 + qint64(answers + authorities + additionals) * 11 > r.remaining())
        return malformed(QStringLiteral("section counts do not fit the packet"));

    // Questions of classes other than IN or ANY are read past but not kept. The top bit of the
    // class becomes the query's unicast-response flag.
    for (int i = 0; i < questions && !r.failed(); ++i) {
        const QByteArray name = r.name();
        const quint16 type = r.u16();
        const quint16 cls = r.u16();
        const quint16 qclass = cls & ~TopBit;
        if (!r.failed() && (qclass == ClassIn || qclass == ClassAny))
            message.addQuery(Query(name, type, cls & TopBit));
    }
    const int total = answers + authorities + additionals;
    for (int i = 0; i < total && !r.failed(); ++i) {
        Record record;
        bool keep = false;
        if (!readRecord(r, record, keep) || !keep)
            continue;
        // Records are numbered across the three sections. The first `answers` become answers, the
        // authority records in the middle are read and checked but dropped, and the rest become
        // additional records.
        if (i < answers)
            message.addRecord(record);
        else if (i >= answers + authorities)
            message.addAdditionalRecord(record);
    }
    // Any fault discards everything read so far; the caller gets an empty Message and the error.
    if (r.failed())
        return malformed(r.fault());
    return message;
}

QByteArray toPacket(const Message &message, XwError &err)
{
    if (err.isError())
        return {};
    Writer w;
    w.u16(message.transactionId());
    quint16 flags = 0;
    // Responses also carry the authoritative-answer bit.
    if (message.isResponse())
        flags |= FlagResponse | FlagAuthoritative;
    if (message.isTruncated())
        flags |= FlagTruncated;
    w.u16(flags);
    const auto queries = message.queries();
    const auto answers = message.records();
    const auto additional = message.additionalRecords();
    // Counts above 0xFFFF would not fit the 16-bit header fields.
    if (queries.size() > 0xFFFF || answers.size() > 0xFFFF || additional.size() > 0xFFFF) {
        err.add(XwError(InvalidRecord, ErrorType, QStringLiteral("Too many entries for one message")));
        return {};
    }
    w.u16(quint16(queries.size()));
    w.u16(quint16(answers.size()));
    // The authority count is always 0, since Message keeps no authority records.
    w.u16(0);
    w.u16(quint16(additional.size()));
    for (const Query &q : queries) {
        w.name(q.name());
        w.u16(q.type());
        w.u16(ClassIn | (q.unicastResponse() ? TopBit : 0));
    }
    for (const Record &rec : answers)
        writeRecord(w, rec);
    for (const Record &rec : additional)
        writeRecord(w, rec);
    // The fault is checked only once, at the end. A failed record may have left partial bytes in
    // w.data, which are never returned.
    if (!w.fault.isEmpty()) {
        err.add(XwError(InvalidName, ErrorType, QStringLiteral("Cannot write multicast DNS message: %1").arg(w.fault)));
        return {};
    }
    return w.data;
}

} // namespace Mdns
