/*
 * Keeps, per object type in one scope, the highest id seen and the ids now registered, in a list
 * of entries searched by type. registerRef checks range and duplicates and raises the high mark,
 * and newId hands out the next id above it. remove frees an id without lowering the mark, so ids
 * are not handed out twice. Only the high marks are stored and loaded.
 */
#include "hlconfig/hlobjectinstanceidtracker.h"

#include <QJsonArray>

#include "hlconfig/hlerrors.h"

HLObjectInstanceIDTracker::HLObjectInstanceIDTracker(const QString &scopeName)
    : m_scope(scopeName)
{
}

HLObjectInstanceIDTracker::Entry &HLObjectInstanceIDTracker::entry(const QString &type)
{
    for (Entry &e : m_entries) {
        if (e.type == type)
            return e;
    }
    // Entries are made on demand, so newId and registerRef work for a type never seen before.
    m_entries.append(Entry{type, 0, {}});
    return m_entries.last();
}

const HLObjectInstanceIDTracker::Entry *HLObjectInstanceIDTracker::findEntry(const QString &type) const
{
    for (const Entry &e : m_entries) {
        if (e.type == type)
            return &e;
    }
    return nullptr;
}

void HLObjectInstanceIDTracker::registerRef(const HLObjectInstanceRef &ref, XwError &err)
{
    // An error that is already set stops registration, so callers pass a fresh error.
    if (err.isError())
        return;
    if (ref.id() <= 0 || ref.id() > HLObjectInstanceRef::MaxId) {
        err = HLErrors::error(HLErrors::InvalidObjectId);
        return;
    }
    Entry &e = entry(ref.objType());
    if (e.ids.contains(ref.id())) {
        err = HLErrors::error(HLErrors::ObjectAlreadyPresent);
        return;
    }
    e.ids.append(ref.id());
    // Registering a loaded id raises the mark: with lastId 3, registering 7 makes the next newId
    // give 8.
    if (ref.id() > e.lastId)
        e.lastId = ref.id();
}

qint64 HLObjectInstanceIDTracker::newId(const QString &type)
{
    // Never wrap: at the end of the range there is no new id (0).
    Entry &e = entry(type);
    if (e.lastId >= HLObjectInstanceRef::MaxId)
        return 0;
    return ++e.lastId;
}

void HLObjectInstanceIDTracker::remove(const HLObjectInstanceRef &ref)
{
    for (Entry &e : m_entries) {
        if (e.type == ref.objType()) {
            // registerRef refuses duplicates, so an id appears once in an entry and removing one
            // occurrence frees it.
            e.ids.removeOne(ref.id());
            return;
        }
    }
}

qint64 HLObjectInstanceIDTracker::lastId(const QString &type) const
{
    const Entry *e = findEntry(type);
    return e ? e->lastId : 0;
}

bool HLObjectInstanceIDTracker::isInUse(const HLObjectInstanceRef &ref) const
{
    const Entry *e = findEntry(ref.objType());
    return e && e->ids.contains(ref.id());
}

void HLObjectInstanceIDTracker::loadJson(const QJsonObject &obj, XwError &err)
{
    const QJsonArray types = obj.value(QLatin1String("Types")).toArray();
    for (const QJsonValue &v : types) {
        const QJsonObject t = v.toObject();
        const QString type = t.value(QLatin1String("Type")).toString();
        const qint64 last = HLObjectInstanceRef::idFromJson(t.value(QLatin1String("LastID")), err);
        // Entries without a type or without a positive LastID are skipped. Marks only ever rise,
        // so loading merges with what is already there.
        if (type.isEmpty() || last <= 0)
            continue;
        Entry &e = entry(type);
        if (last > e.lastId)
            e.lastId = last;
    }
}

void HLObjectInstanceIDTracker::saveJson(QJsonObject &obj) const
{
    QJsonArray types;
    for (const Entry &e : m_entries) {
        QJsonObject t;
        t.insert(QLatin1String("Type"), e.type);
        // An entry with no id yet is saved with its type alone, and loading then skips it.
        if (e.lastId > 0)
            t.insert(QLatin1String("LastID"), HLObjectInstanceRef::idToJson(e.lastId));
        types.append(t);
    }
    obj.insert(QLatin1String("Types"), types);
}
