#pragma once

#include <QJsonObject>
#include <QString>

#include <memory>

#include "xwmeas/xwerror.h"

namespace XwMeas {

class Device;
class DeviceInfo;
class DeviceInterface;
class DeviceRefMethod;

// How a configured device is found: its expected information, the interface
// it sits on and the method that names it. A value owned by its holder;
// copies are deep.
class DeviceRef
{
public:
    enum Match { NoMatch = 0, Matches = 1, OnlyWhenOpened = 2 };

    DeviceRef();
    DeviceRef(const DeviceInfo &info, const DeviceInterface *iface, const DeviceRefMethod *method);
    DeviceRef(const DeviceRef &other);
    DeviceRef &operator=(const DeviceRef &other);
    virtual ~DeviceRef();

    virtual DeviceRef *clone() const;
    // 0: not this device; 1: this one; 2: only an opened device can tell.
    virtual int matchDevice(const Device *device) const;
    virtual bool sameRef(const DeviceRef &other) const;
    virtual bool sameLocation(const DeviceRef &other) const { return sameRef(other); }
    // Whether the device is found among announcements rather than at a
    // place the reference names.
    virtual bool resolvedByAnnouncement() const { return true; }
    virtual QString refType() const { return QStringLiteral("default"); }
    virtual void save(QJsonObject &json) const;
    // A value that can never be right (an address that does not parse) is
    // the error; the reference then keeps what it had.
    virtual void load(const QJsonObject &json, XwError &err);
    virtual QString displayText() const;
    virtual QString key() const;
    virtual bool isValid() const { return true; }

    // key() made safe for the configuration document's identities.
    QString identityText() const;
    QJsonObject toJson() const;

    const DeviceInfo *info() const { return m_info.get(); }
    DeviceInfo *info() { return m_info.get(); }
    void setInfo(const DeviceInfo &info);
    QString serial() const;
    // The most specific name of the device's model ("Rovas-TM-62").
    QString modelName() const;
    const DeviceInterface *iface() const { return m_iface; }
    void setIface(const DeviceInterface *iface) { m_iface = iface; }
    const DeviceRefMethod *method() const { return m_method; }
    void setMethod(const DeviceRefMethod *method) { m_method = method; }
    int flags() const { return m_flags; }
    void setFlags(int flags) { m_flags = flags; }
    const DeviceRef *parent() const { return m_parent.get(); }
    void setParent(const DeviceRef *parent);
    // The place of the device within its parent; module references have
    // no parent and slot 0.
    virtual int slotNumber() const { return 0; }

private:
    std::unique_ptr<DeviceInfo> m_info;
    const DeviceInterface *m_iface;
    const DeviceRefMethod *m_method;
    int m_flags = 0;
    std::unique_ptr<DeviceRef> m_parent;
};

} // namespace XwMeas
