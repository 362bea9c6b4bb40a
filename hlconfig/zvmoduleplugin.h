#pragma once

#include "hlconfig/hldeviceplugin.h"

namespace XwMeas {
class ZvModuleTypeInfo;
}

// The plugin of one module kind of one family; the eight plugins differ
// only in the type they stand for.
class ZvModulePlugin : public HLDevicePlugin
{
    Q_OBJECT
public:
    QString name() const override;
    QList<const XwMeas::DeviceTypeInfo *> typeInfos() const override;
    const HLDeviceClass *deviceClass() const override;
    XwMeas::DeviceInfo *createDeviceInfo(const XwMeas::DeviceTypeInfo *type) const override;
    void saveRef(QJsonObject &json, const XwMeas::DeviceRef &ref) const override;
    QString deviceDescription(const XwMeas::Device *device) const override;
    XwMeas::DevicesResolver *resolver() const override;
    XwMeas::DeviceConfig *createDeviceConfig() const override;
    XwMeas::DeviceRef *createRef(const QJsonObject &json) const override;
    XwMeas::DeviceInfo *createSystemDeviceInfo() const override;

    // The kind's representative type object.
    const XwMeas::ZvModuleTypeInfo *systemType() const { return m_systemType; }

protected:
    explicit ZvModulePlugin(const XwMeas::ZvModuleTypeInfo *systemType);

private:
    const XwMeas::ZvModuleTypeInfo *m_systemType;
};
