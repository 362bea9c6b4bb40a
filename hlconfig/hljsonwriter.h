#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>

// Writes JSON text exactly as QJsonDocument::toJson(Compact) writes the same
// values, byte for byte, at a fraction of its cost (Qt's writer makes and
// grows a byte array for every string). Objects and arrays can also be
// written piece by piece, so that a large document need not first be built
// whole as one QJsonObject; keys must then come in the order QJsonObject
// keeps them, sorted.
class HLJsonWriter
{
public:
    static QByteArray compact(const QJsonObject &obj);

    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    // Within an object: the key of the value written next.
    void key(const QString &name);
    void value(const QJsonValue &value);
    void object(const QJsonObject &obj);

    QByteArray take();

private:
    // Room for `n` more bytes at the returned place; then advance().
    char *room(qsizetype n);
    void advance(qsizetype n) { m_len += n; }
    void put(char c);
    void put(const char *text, qsizetype n);
    // A comma before every member of an object or array but the first.
    void separate();

    void writeString(const QString &text);
    void writeValue(const QJsonValue &value);
    void writeObject(const QJsonObject &obj);
    void writeArray(const QJsonArray &array);

    QByteArray m_buf;
    qsizetype m_len = 0;
    // Per open object or array: whether a member was written.
    QList<bool> m_open;
    bool m_afterKey = false;
};
