#pragma once

#include <QJsonObject>
#include <QList>
#include <QObject>

class HLDeviceClass;
class QWidget;

namespace XwMeas {
class Device;
class DeviceConfig;
class DeviceInfo;
class DeviceRef;
class DeviceTypeInfo;
class DevicesResolver;
}

// What the configuration needs to know of one family of devices: its types,
// how its references and configurations are made, stored and described.
// Plugins are process-wide objects.
class HLDevicePlugin : public QObject
{
    Q_OBJECT
public:
    // The name of the first of typeInfos().
    virtual QString name() const = 0;
    virtual QList<const XwMeas::DeviceTypeInfo *> typeInfos() const = 0;
    virtual const HLDeviceClass *deviceClass() const = 0;
    // New device information of `type`; the caller owns it.
    virtual XwMeas::DeviceInfo *createDeviceInfo(const XwMeas::DeviceTypeInfo *type) const = 0;
    virtual void saveRef(QJsonObject &json, const XwMeas::DeviceRef &ref) const = 0;
    // How a live device of this family is described to the user.
    virtual QString deviceDescription(const XwMeas::Device *device) const = 0;
    virtual XwMeas::DevicesResolver *resolver() const = 0;
    // A new configuration for a device of this family; the caller owns it.
    virtual XwMeas::DeviceConfig *createDeviceConfig() const = 0;
    // Widgets of the devices tab and the interface settings dialog; none
    // until those exist.
    virtual QWidget *createManualAddWidget(QWidget *parent) const { Q_UNUSED(parent); return nullptr; }
    virtual QWidget *createDeviceInfoWidget(QWidget *parent) const { Q_UNUSED(parent); return nullptr; }
    virtual bool hasIfaceSettings() const { return true; }
    virtual bool execIfaceSettingsDialog(XwMeas::Device *device, QWidget *parent) const
    {
        Q_UNUSED(device);
        Q_UNUSED(parent);
        return false;
    }
    // An empty reference of the kind "RefType" names (with this family's
    // device information), or null for any other kind; the caller owns it.
    virtual XwMeas::DeviceRef *createRef(const QJsonObject &json) const = 0;
    // Device information of the type this plugin stands for.
    virtual XwMeas::DeviceInfo *createSystemDeviceInfo() const = 0;

protected:
    HLDevicePlugin() = default;
};
