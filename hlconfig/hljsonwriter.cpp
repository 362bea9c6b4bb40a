/*
 * Turns Qt JSON values into compact JSON text inside one growing byte buffer. Whole values go
 * through writeValue, which hands off to writeString, writeArray and writeObject. The piecewise
 * calls (begin/end, key, value, object) first call separate(), which uses the m_open stack and
 * m_afterKey to place commas. Every byte enters through room(), which grows m_buf ahead of m_len.
 * take() trims the buffer to m_len and hands it over.
 */
#include "hlconfig/hljsonwriter.h"

#include <QCborValue>
#include <QJsonArray>
#include <QJsonValue>
#include <QLocale>

#include <charconv>
#include <cstring>
#include <utility>

namespace {

char hexDigit(uint value)
{
    return char(value < 10 ? '0' + value : 'a' + value - 10);
}

} // namespace

// In quotes: UTF-8, with the escapes Qt's writer uses, and a \u escape for
// a surrogate that is not part of a pair.
void HLJsonWriter::writeString(const QString &text)
{
    const char16_t *src = reinterpret_cast<const char16_t *>(text.constData());
    const char16_t *const end = src + text.size();
    // At most six bytes per UTF-16 unit, quotes included.
    char *const start = room(6 * text.size() + 2);
    char *p = start;
    *p++ = '"';
    while (src != end) {
        const char16_t u = *src++;
        if (u < 0x80) {
            if (u >= 0x20 && u != '"' && u != '\\') {
                *p++ = char(u);
                continue;
            }
            *p++ = '\\';
            switch (u) {
            case '"':
                *p++ = '"';
                break;
            case '\\':
                *p++ = '\\';
                break;
            case '\b':
                *p++ = 'b';
                break;
            case '\f':
                *p++ = 'f';
                break;
            case '\n':
                *p++ = 'n';
                break;
            case '\r':
                *p++ = 'r';
                break;
            case '\t':
                *p++ = 't';
                break;
            default:
                *p++ = 'u';
                *p++ = '0';
                *p++ = '0';
                *p++ = hexDigit(u >> 4);
                *p++ = hexDigit(u & 0xf);
            }
        } else if (u < 0x800) {
            *p++ = char(0xc0 | (u >> 6));
            *p++ = char(0x80 | (u & 0x3f));
        } else if (!QChar::isSurrogate(u)) {
            *p++ = char(0xe0 | (u >> 12));
            *p++ = char(0x80 | ((u >> 6) & 0x3f));
            *p++ = char(0x80 | (u & 0x3f));
        } else if (QChar::isHighSurrogate(u) && src != end && QChar::isLowSurrogate(*src)) {
            const char32_t c = QChar::surrogateToUcs4(u, *src++);
            *p++ = char(0xf0 | (c >> 18));
            *p++ = char(0x80 | ((c >> 12) & 0x3f));
            *p++ = char(0x80 | ((c >> 6) & 0x3f));
            *p++ = char(0x80 | (c & 0x3f));
        } else {
            *p++ = '\\';
            *p++ = 'u';
            *p++ = hexDigit(u >> 12);
            *p++ = hexDigit((u >> 8) & 0xf);
            *p++ = hexDigit((u >> 4) & 0xf);
            *p++ = hexDigit(u & 0xf);
        }
    }
    *p++ = '"';
    // Only the bytes actually written count; the rest of the reserved room stays spare for later
    // writes.
    advance(p - start);
}

void HLJsonWriter::writeValue(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Bool:
        if (value.toBool())
            put("true", 4);
        else
            put("false", 5);
        break;
    case QJsonValue::Double:
        // Whole numbers are kept as integers and written as such; others
        // in the shortest form that reads back the same.
        if (QCborValue::fromJsonValue(value).isInteger()) {
            // A qint64 takes at most 20 characters with its sign, so 24 bytes always hold it. For
            // example, 3.0 is written as 3, while 2.5 takes the branch below.
            char *p = room(24);
            advance(std::to_chars(p, p + 24, value.toInteger()).ptr - p);
        } else if (const double d = value.toDouble(); qIsFinite(d)) {
            const QByteArray text = QByteArray::number(d, 'g', QLocale::FloatingPointShortest);
            put(text.constData(), text.size());
        } else {
            put("null", 4);
        }
        break;
    case QJsonValue::String:
        writeString(value.toString());
        break;
    case QJsonValue::Array:
        writeArray(value.toArray());
        break;
    case QJsonValue::Object:
        writeObject(value.toObject());
        break;
    default:
        put("null", 4);
    }
}

void HLJsonWriter::writeArray(const QJsonArray &array)
{
    put('[');
    bool first = true;
    for (const QJsonValue &value : array) {
        if (!first)
            put(',');
        first = false;
        writeValue(value);
    }
    put(']');
}

void HLJsonWriter::writeObject(const QJsonObject &obj)
{
    put('{');
    for (auto it = obj.constBegin(); it != obj.constEnd(); ++it) {
        if (it != obj.constBegin())
            put(',');
        writeString(it.key());
        put(':');
        writeValue(it.value());
    }
    put('}');
}

QByteArray HLJsonWriter::compact(const QJsonObject &obj)
{
    HLJsonWriter writer;
    writer.object(obj);
    return writer.take();
}

char *HLJsonWriter::room(qsizetype n)
{
    // m_buf.size() is the reserved room and m_len the bytes used. Growth at least doubles or takes
    // what is needed plus 4096, so an empty buffer asked for 10 bytes grows to 4106. A resize may
    // move the data, so a pointer from room() is good only until the next call.
    if (m_len + n > m_buf.size())
        m_buf.resize(qMax(2 * m_buf.size(), m_len + n + 4096));
    return m_buf.data() + m_len;
}

void HLJsonWriter::put(char c)
{
    *room(1) = c;
    ++m_len;
}

void HLJsonWriter::put(const char *text, qsizetype n)
{
    std::memcpy(room(n), text, size_t(n));
    m_len += n;
}

void HLJsonWriter::separate()
{
    // A value right after its key takes no comma, because the key already counted as the member.
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    // At the top level there is nothing to separate.
    if (m_open.isEmpty())
        return;
    // Example: beginObject, key a, value 1, key b gives {"a":1,"b": here. The first key finds
    // false and only marks the level. The value consumes m_afterKey. The second key finds true and
    // puts the comma.
    if (m_open.last())
        put(',');
    m_open.last() = true;
}

void HLJsonWriter::beginObject()
{
    separate();
    put('{');
    m_open.append(false);
}

void HLJsonWriter::endObject()
{
    m_open.removeLast();
    put('}');
}

void HLJsonWriter::beginArray()
{
    separate();
    put('[');
    m_open.append(false);
}

void HLJsonWriter::endArray()
{
    m_open.removeLast();
    put(']');
}

void HLJsonWriter::key(const QString &name)
{
    separate();
    writeString(name);
    put(':');
    m_afterKey = true;
}

void HLJsonWriter::value(const QJsonValue &value)
{
    separate();
    writeValue(value);
}

void HLJsonWriter::object(const QJsonObject &obj)
{
    separate();
    writeObject(obj);
}

QByteArray HLJsonWriter::take()
{
    // Trims the spare room and resets the length so the writer can be reused; m_open and
    // m_afterKey are left as they are.
    m_buf.resize(m_len);
    m_len = 0;
    return std::exchange(m_buf, QByteArray());
}
