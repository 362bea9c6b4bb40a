#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

namespace XwMeas {

// Reading members of configuration JSON: a member that is absent or of
// another JSON type yields the given default, never a stale value.
class XwJson
{
public:
    static bool toBool(const QJsonObject &json, const QString &key, bool def);
    static double toDouble(const QJsonObject &json, const QString &key, double def);
    // Only integral numbers within the range of int are taken.
    static int toInt(const QJsonObject &json, const QString &key, int def);
    static QString toString(const QJsonObject &json, const QString &key, const QString &def = QString());
    // Absent or not an object: an empty object.
    static QJsonObject toObject(const QJsonObject &json, const QString &key);
    // Absent or not an array: an empty array.
    static QJsonArray toArray(const QJsonObject &json, const QString &key);
};

} // namespace XwMeas
