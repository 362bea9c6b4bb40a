/*
 * Holds one instance reference and moves it to and from JSON, with the id as decimal text checked
 * by idFromJson.
 */
#include "hlconfig/hlobjectinstanceref.h"

#include <QRegularExpression>

#include "hlconfig/hlerrors.h"

HLObjectInstanceRef::HLObjectInstanceRef(const QString &scope, const QString &objType, qint64 id, bool fixedType)
    : m_scope(scope)
    , m_objType(objType)
    , m_fixedType(fixedType)
    , m_id(id)
{
}

qint64 HLObjectInstanceRef::idFromJson(const QJsonValue &value, XwError &err)
{
    static const QRegularExpression number(QStringLiteral("^\\s*[-+]?[0-9]+\\s*$"));
    const QString text = value.toString();
    bool ok = false;
    const qint64 id = text.toLongLong(&ok);
    // Examples: "12" gives 12. "abc" or a non-string value gives 0 with no error. "-5", or
    // "9007199254740992" (one above MaxId), gives 0 and the bad-id error.
    if (ok && id >= 0 && id <= MaxId)
        return id;
    // Digits that overflow are as far out of range as a large id.
    if (ok || number.match(text).hasMatch())
        err += HLErrors::error(HLErrors::InvalidObjectId);
    return 0;
}

void HLObjectInstanceRef::loadJson(const QJsonObject &obj, XwError &err)
{
    // A fixed-type reference keeps its type and scope. An empty ObjType or Scope leaves the
    // current value unchanged.
    if (!m_fixedType) {
        const QString type = obj.value(QLatin1String("ObjType")).toString();
        if (!type.isEmpty())
            m_objType = type;
        const QString scope = obj.value(QLatin1String("Scope")).toString();
        if (!scope.isEmpty())
            m_scope = scope;
    }
    m_id = idFromJson(obj.value(QLatin1String("InstanceID")), err);
}

void HLObjectInstanceRef::saveJson(QJsonObject &obj) const
{
    obj.insert(QLatin1String("ObjType"), m_objType);
    // An id of 0 means none and is left out, so it loads back as 0.
    if (m_id > 0)
        obj.insert(QLatin1String("InstanceID"), idToJson(m_id));
    if (!m_scope.isEmpty())
        obj.insert(QLatin1String("Scope"), m_scope);
}
