#pragma once

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QWeakPointer>

namespace XwMeas {

class Device;
class DeviceConfigIface;
class DeviceTypeInfo;
class ZvConfig;

// A whole device configuration: its interface sections and the JSON
// envelope around them. Section changes are forwarded as configChanged()
// except while the configuration loads, which announces itself once.
class DeviceConfig : public QObject
{
    Q_OBJECT

public:
    explicit DeviceConfig(QObject *parent = nullptr);

    const QList<DeviceConfigIface *> &ifaces() const { return m_ifaces; }
    bool isLoading() const { return m_loading; }

    // The module interface section; null for other device families.
    virtual XwMeas::ZvConfig *zvConfig() const { return nullptr; }
    virtual QString devTypeName() const = 0;
    // A deep, independent copy; the caller owns it.
    virtual XwMeas::DeviceConfig *clone() const = 0;

    void loadConfig(const QJsonObject &json);
    void saveConfig(QJsonObject &json) const;
    QJsonObject toJson() const;

    // A null type is not passed on to the sections.
    void setModuleInfo(const XwMeas::DeviceTypeInfo *info);
    // The device and its type (the device object lives above this library,
    // so its owner hands over the type it knows).
    void setDevice(XwMeas::Device *device, const XwMeas::DeviceTypeInfo *deviceType);
    void setParentConfig(const QSharedPointer<XwMeas::DeviceConfig> &parent);
    QSharedPointer<XwMeas::DeviceConfig> parentConfig() const { return m_parentConfig.toStrongRef(); }

Q_SIGNALS:
    void configChanged();

public Q_SLOTS:
    void update();
    void onModuleIfaceChanged();

protected:
    virtual void afterLoad() {}
    virtual void moduleInfoHook(const XwMeas::DeviceTypeInfo *info) {}
    virtual void deviceHook(XwMeas::Device *device) {}
    virtual void parentConfigHook(const QSharedPointer<XwMeas::DeviceConfig> &parent) {}
    virtual void saveHook(QJsonObject &json) const {}
    virtual void loadHook(const QJsonObject &json) {}

    // Adds a section to the list (called by the constructor of a family).
    void registerIface(XwMeas::DeviceConfigIface *iface);

private:
    QList<DeviceConfigIface *> m_ifaces;
    bool m_loading = false;
    QWeakPointer<DeviceConfig> m_parentConfig;
};

} // namespace XwMeas
