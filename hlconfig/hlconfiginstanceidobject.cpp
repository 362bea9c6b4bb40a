#include "hlconfig/hlconfiginstanceidobject.h"

#include "hlconfig/hlconfigobjectsidtracker.h"

HLConfigInstanceIDObject::HLConfigInstanceIDObject(HLConfig *config, HLConfigObjectsIDTracker *ids,
                                                   const QString &type, qint64 id, QObject *parent)
    : HLConfigObject(config, parent)
    , m_instance(ids ? ids->tracker() : nullptr, type, id)
{
}

HLConfigInstanceIDObject::~HLConfigInstanceIDObject()
{
    // The register must not keep an id of an object that is gone.
    m_instance.unregisterInstance();
}

void HLConfigInstanceIDObject::registerObject(XwError &err)
{
    const bool was = m_instance.isRegistered();
    m_instance.registerInstance(err);
    if (!was && m_instance.isRegistered())
        Q_EMIT registerd();
}

void HLConfigInstanceIDObject::unregisterObject()
{
    if (!m_instance.isRegistered())
        return;
    m_instance.unregisterInstance();
    Q_EMIT unregistered();
}

void HLConfigInstanceIDObject::loadJson(const QJsonObject &obj, XwError &err)
{
    // The identity sits in the object's own JSON, not in a sub-object.
    if (!m_instance.isRegistered())
        m_instance.load(obj, err);
    loadObjectJson(obj, err);
}

void HLConfigInstanceIDObject::saveJson(QJsonObject &obj) const
{
    m_instance.save(obj);
    saveObjectJson(obj);
}
