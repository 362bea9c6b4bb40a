#pragma once

#include <QList>
#include <QString>

#include "hlconfig/hlobjectinstanceref.h"

// The id register of one scope: per object type the last id handed out and
// the ids in use. Only the last ids are stored; the ids in use are rebuilt
// as the objects register.
class HLObjectInstanceIDTracker : public HLStoredItem
{
public:
    explicit HLObjectInstanceIDTracker(const QString &scopeName);

    QString scopeName() const { return m_scope; }

    // −28 for an id ≤ 0 or above MaxId, −27 for an id already in use; nothing changes then.
    void registerRef(const HLObjectInstanceRef &ref, XwError &err);
    // The next id of `type` (0 once the range is used up); the caller registers it.
    qint64 newId(const QString &type);
    void remove(const HLObjectInstanceRef &ref);
    void clear() { m_entries.clear(); }

    qint64 lastId(const QString &type) const;
    bool isInUse(const HLObjectInstanceRef &ref) const;

protected:
    void loadJson(const QJsonObject &obj, XwError &err) override;
    void saveJson(QJsonObject &obj) const override;

private:
    struct Entry
    {
        QString type;
        qint64 lastId = 0;
        QList<qint64> ids;
    };
    Entry &entry(const QString &type);
    const Entry *findEntry(const QString &type) const;

    QString m_scope;
    QList<Entry> m_entries;
};
