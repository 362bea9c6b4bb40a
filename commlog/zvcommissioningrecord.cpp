/*
 * Converts a record to and from its JSON line. toJson builds the object: the result is stored as
 * "ok" or "error", the error as an object only on failure, and the image members only when there
 * is an image. toLine prints those members one by one in MemberOrder, each as a compact JSON
 * value. fromJson validates an object and rebuilds a record from it, and the reader relies on it
 * to tell records from damaged lines.
 */
#include "commlog/zvcommissioningrecord.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// These two strings are the only result values fromJson accepts.
const QString ResultOk = QStringLiteral("ok");
const QString ResultError = QStringLiteral("error");

// The members in the order a line shows them.
const char *const MemberOrder[] = {
    "time", "operation", "result", "serial", "type", "address", "firmwareVersion", "imageSize", "imageCrc32",
    "error", "program", "instance", "firmwareFile", "firmwareFileVersion", "firmwareVersionAfter",
};

// The three keys written here are the ones fromJson reads back, and it rejects an error line whose
// code is 0.
QJsonValue errorJson(const XwError &err)
{
    if (err.isSuccess())
        return QJsonValue::Null;
    return QJsonObject{{QStringLiteral("type"), err.type()},
                       {QStringLiteral("code"), err.code()},
                       {QStringLiteral("message"), err.text()}};
}

// Empty strings are left out. On reading, an absent member comes back as an empty string through
// toString().
void insertIfSet(QJsonObject &json, const char *key, const QString &value)
{
    if (!value.isEmpty())
        json.insert(QLatin1String(key), value);
}

// One JSON value on its own, compact.
QByteArray valueText(const QJsonValue &value)
{
    // QJsonDocument holds only an array or an object, so the value is wrapped in a one-element
    // array and the brackets are stripped. "ok" becomes ["ok"], which becomes "ok", with Qt's own
    // escaping.
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

} // namespace

QString ZvCommissioningRecord::imageCrc32Text() const
{
    // Zero-padded to eight lower-case hex digits: a checksum of 0xbeef prints as "0000beef".
    return QStringLiteral("%1").arg(imageCrc32, 8, 16, QLatin1Char('0'));
}

QJsonObject ZvCommissioningRecord::toJson() const
{
    QJsonObject json{
        {QStringLiteral("time"), time.toUTC().toString(Qt::ISODateWithMs)},
        {QStringLiteral("operation"), operation},
        {QStringLiteral("result"), isOk() ? ResultOk : ResultError},
        {QStringLiteral("serial"), serial},
        {QStringLiteral("type"), type},
        {QStringLiteral("address"), address},
        {QStringLiteral("firmwareVersion"), firmwareVersion},
        {QStringLiteral("error"), errorJson(error)},
        {QStringLiteral("program"), program},
    };
    if (hasImage()) {
        json.insert(QStringLiteral("imageSize"), imageSize);
        json.insert(QStringLiteral("imageCrc32"), imageCrc32Text());
    }
    insertIfSet(json, "instance", instance);
    insertIfSet(json, "firmwareFile", firmwareFile);
    insertIfSet(json, "firmwareFileVersion", firmwareFileVersion);
    insertIfSet(json, "firmwareVersionAfter", firmwareVersionAfter);
    return json;
}

QByteArray ZvCommissioningRecord::toLine() const
{
    const QJsonObject json = toJson();
    QByteArray line = "{";
    // Members missing from the object are skipped. Every key toJson can insert appears in
    // MemberOrder, so nothing is dropped from the line.
    for (const char *key : MemberOrder) {
        const auto it = json.constFind(QLatin1String(key));
        if (it == json.constEnd())
            continue;
        // A comma goes before every member but the first; a size above 1 means something already
        // follows the opening brace.
        if (line.size() > 1)
            line += ',';
        line += '"' + QByteArray(key) + "\":" + valueText(it.value());
    }
    return line + '}';
}

bool ZvCommissioningRecord::fromJson(const QJsonObject &json, ZvCommissioningRecord &out)
{
    ZvCommissioningRecord record;
    record.time = QDateTime::fromString(json.value(QStringLiteral("time")).toString(), Qt::ISODateWithMs);
    record.operation = json.value(QStringLiteral("operation")).toString();
    const QString result = json.value(QStringLiteral("result")).toString();
    // Time, operation and a known result are required; anything else means the object is not a
    // record.
    if (!record.time.isValid() || record.operation.isEmpty() || (result != ResultOk && result != ResultError))
        return false;
    // Times are normalised to UTC so that they compare with Filter::since and are written back the
    // same way.
    record.time = record.time.toUTC();

    const QJsonValue error = json.value(QStringLiteral("error"));
    // An error result needs an object with a non-zero code, and a missing object reads as code 0.
    // An ok result allows only a null or absent error.
    if (result == ResultError) {
        const QJsonObject e = error.toObject();
        const int code = e.value(QStringLiteral("code")).toInt();
        if (code == 0)
            return false;
        record.error = XwError(code, e.value(QStringLiteral("type")).toString(),
                               e.value(QStringLiteral("message")).toString());
    } else if (!error.isNull() && !error.isUndefined()) {
        return false;
    }

    record.serial = json.value(QStringLiteral("serial")).toString();
    record.type = json.value(QStringLiteral("type")).toString();
    record.address = json.value(QStringLiteral("address")).toString();
    record.firmwareVersion = json.value(QStringLiteral("firmwareVersion")).toString();
    // An absent or non-integer imageSize gives -1, meaning no image. An unparsable checksum is
    // stored as 0 instead of rejecting the line.
    const qint64 size = json.value(QStringLiteral("imageSize")).toInteger(-1);
    if (size >= 0) {
        bool ok = false;
        const uint crc = json.value(QStringLiteral("imageCrc32")).toString().toUInt(&ok, 16);
        record.setImage(size, ok ? crc : 0);
    }
    record.program = json.value(QStringLiteral("program")).toString();
    record.instance = json.value(QStringLiteral("instance")).toString();
    record.firmwareFile = json.value(QStringLiteral("firmwareFile")).toString();
    record.firmwareFileVersion = json.value(QStringLiteral("firmwareFileVersion")).toString();
    record.firmwareVersionAfter = json.value(QStringLiteral("firmwareVersionAfter")).toString();
    // out is written only on success, so a rejected object leaves the caller's record unchanged.
    out = record;
    return true;
}
