/*
 * Reads typed members from configuration JSON. Each reader checks the member's JSON type first, so
 * an absent key or a value of another type gives the caller's default.
 */
#include "xwmeas/xwjson.h"

#include <cmath>
#include <limits>

namespace XwMeas {

bool XwJson::toBool(const QJsonObject &json, const QString &key, bool def)
{
    const QJsonValue value = json.value(key);
    return value.isBool() ? value.toBool() : def;
}

double XwJson::toDouble(const QJsonObject &json, const QString &key, double def)
{
    const QJsonValue value = json.value(key);
    return value.isDouble() ? value.toDouble() : def;
}

int XwJson::toInt(const QJsonObject &json, const QString &key, int def)
{
    const QJsonValue value = json.value(key);
    if (!value.isDouble())
        return def;
    const double number = value.toDouble();
    // JSON numbers are doubles. 3.5, 1e10 or -3e9 give the default, while 42.0 gives 42.
    if (std::trunc(number) != number || number < std::numeric_limits<int>::min()
        || number > std::numeric_limits<int>::max())
        return def;
    return int(number);
}

QString XwJson::toString(const QJsonObject &json, const QString &key, const QString &def)
{
    const QJsonValue value = json.value(key);
    return value.isString() ? value.toString() : def;
}

QJsonObject XwJson::toObject(const QJsonObject &json, const QString &key)
{
    // A value that is not an object converts to an empty object, so an absent key needs no
    // separate check.
    return json.value(key).toObject();
}

QJsonArray XwJson::toArray(const QJsonObject &json, const QString &key)
{
    return json.value(key).toArray();
}

} // namespace XwMeas
