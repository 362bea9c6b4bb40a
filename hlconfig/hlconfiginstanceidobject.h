#pragma once

#include "hlconfig/hlconfigobject.h"
#include "hlconfig/hlobjectinstance.h"

class HLConfigObjectsIDTracker;

// A document object with an instance identity; its JSON is the identity
// followed by the object's own members.
class HLConfigInstanceIDObject : public HLConfigObject
{
    Q_OBJECT
public:
    HLConfigInstanceIDObject(HLConfig *config, HLConfigObjectsIDTracker *ids, const QString &type, qint64 id,
                             QObject *parent = nullptr);
    ~HLConfigInstanceIDObject() override;

    const HLObjectInstanceRef &instanceRef() const { return m_instance.ref(); }
    qint64 instanceId() const { return m_instance.ref().id(); }
    // For example "Device3": a stable key of the object.
    QString instanceText() const { return m_instance.ref().instanceText(); }
    bool isRegistered() const { return m_instance.isRegistered(); }

    void registerObject(XwError &err);
    void unregisterObject();

Q_SIGNALS:
    void registerd();
    void unregistered();

protected:
    void loadJson(const QJsonObject &obj, XwError &err) final;
    void saveJson(QJsonObject &obj) const final;
    virtual void loadObjectJson(const QJsonObject &obj, XwError &err) = 0;
    virtual void saveObjectJson(QJsonObject &obj) const = 0;

private:
    HLObjectInstance m_instance;
};
