/*
 * Ties an object's reference to its scope's id register. registerInstance claims the loaded id or
 * a fresh one, and unregisterInstance frees it. Loading changes the reference only while it is not
 * registered.
 */
#include "hlconfig/hlobjectinstance.h"

#include "hlconfig/hlobjectinstanceidtracker.h"

HLObjectInstance::HLObjectInstance(HLObjectInstanceIDTracker *tracker, const QString &type, qint64 id)
    : m_tracker(tracker)
    , m_ref(tracker ? tracker->scopeName() : QString(), type, id, true)
{
}

void HLObjectInstance::registerInstance(XwError &err)
{
    if (m_registered || !m_tracker)
        return;
    if (m_ref.id() > 0) {
        XwError regErr;
        m_tracker->registerRef(m_ref, regErr);
        // A fresh regErr is needed because registerRef does nothing when handed an error that is
        // already set. The flag is set only when registration succeeded.
        m_registered = regErr.isSuccess();
        err.add(regErr);
        // A taken id stays unregistered so that leaving does not free the
        // owner's id in the register.
        return;
    }
    m_ref.setId(m_tracker->newId(m_ref.objType()));
    XwError regErr;
    m_tracker->registerRef(m_ref, regErr);
    // Only an exhausted id range fails here (the new id is 0).
    m_registered = regErr.isSuccess();
    err.add(regErr);
}

void HLObjectInstance::unregisterInstance()
{
    if (!m_registered)
        return;
    m_tracker->remove(m_ref);
    m_registered = false;
}

void HLObjectInstance::loadJson(const QJsonObject &obj, XwError &err)
{
    // Once registered, the reference is what the register holds, so input is ignored.
    if (m_registered)
        return;
    const QJsonValue ref = obj.value(QLatin1String("InstanceRef"));
    // The reference was built with a fixed type, so only its InstanceID is read, not ObjType or
    // Scope.
    if (ref.isObject())
        loadChild(obj, m_ref, QLatin1String("InstanceRef"), err);
    else
        m_ref.setId(HLObjectInstanceRef::idFromJson(obj.value(QLatin1String("InstanceNameKey")), err));
}

void HLObjectInstance::saveJson(QJsonObject &obj) const
{
    if (!m_ref.objType().isEmpty() && m_ref.id() > 0)
        saveChild(obj, m_ref, QLatin1String("InstanceRef"));
}
