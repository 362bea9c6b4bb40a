#pragma once

#include <QString>

#include "hlconfig/hlstoreditem.h"

// Names one object instance: scope, object type and a 64-bit id (0 = none).
class HLObjectInstanceRef : public HLStoredItem
{
public:
    HLObjectInstanceRef() = default;
    HLObjectInstanceRef(const QString &scope, const QString &objType, qint64 id, bool fixedType = true);

    QString scope() const { return m_scope; }
    QString objType() const { return m_objType; }
    qint64 id() const { return m_id; }
    void setId(qint64 id) { m_id = id; }
    bool isFixedType() const { return m_fixedType; }

    // "Device" and 3 give "Device3".
    QString instanceText() const { return m_objType + QString::number(m_id); }

    // Ids travel as decimal strings; anything that does not parse is 0.
    static qint64 idFromJson(const QJsonValue &value);
    static QString idToJson(qint64 id) { return QString::number(id); }

    bool operator==(const HLObjectInstanceRef &o) const
    {
        return m_scope == o.m_scope && m_objType == o.m_objType && m_id == o.m_id;
    }

protected:
    void loadJson(const QJsonObject &obj, XwError &err) override;
    void saveJson(QJsonObject &obj) const override;

private:
    QString m_scope;
    QString m_objType;
    bool m_fixedType = false;
    qint64 m_id = 0;
};
