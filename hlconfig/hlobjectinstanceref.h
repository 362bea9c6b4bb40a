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

    // The largest id: far beyond any document, and exact even where a tool
    // reads the decimal text as a double.
    static constexpr qint64 MaxId = (qint64(1) << 53) - 1;

    // Ids travel as decimal strings; text that is no number is 0 (none). A
    // number outside 0..MaxId is the bad-id error (0 is returned): taking it
    // would make the next new id overflow.
    static qint64 idFromJson(const QJsonValue &value, XwError &err);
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
