#include "hlconfig/hlobjectinstanceref.h"

HLObjectInstanceRef::HLObjectInstanceRef(const QString &scope, const QString &objType, qint64 id, bool fixedType)
    : m_scope(scope)
    , m_objType(objType)
    , m_fixedType(fixedType)
    , m_id(id)
{
}

qint64 HLObjectInstanceRef::idFromJson(const QJsonValue &value)
{
    bool ok = false;
    const qint64 id = value.toString().toLongLong(&ok);
    return ok ? id : 0;
}

void HLObjectInstanceRef::loadJson(const QJsonObject &obj, XwError &err)
{
    Q_UNUSED(err);
    if (!m_fixedType) {
        const QString type = obj.value(QLatin1String("ObjType")).toString();
        if (!type.isEmpty())
            m_objType = type;
        const QString scope = obj.value(QLatin1String("Scope")).toString();
        if (!scope.isEmpty())
            m_scope = scope;
    }
    m_id = idFromJson(obj.value(QLatin1String("InstanceID")));
}

void HLObjectInstanceRef::saveJson(QJsonObject &obj) const
{
    obj.insert(QLatin1String("ObjType"), m_objType);
    if (m_id > 0)
        obj.insert(QLatin1String("InstanceID"), idToJson(m_id));
    if (!m_scope.isEmpty())
        obj.insert(QLatin1String("Scope"), m_scope);
}
