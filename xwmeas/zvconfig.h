#pragma once

#include "xwmeas/deviceconfigiface.h"

namespace XwMeas {

class ZvAcqConfig;
class ZvConfigRefCtl;
class ZvDinConfig;
class ZvDoutConfig;
class ZvEventsConfig;
class ZvModuleTypeInfo;

// The module interface section ("Zv") of a module configuration.
class ZvConfig : public DeviceConfigIface
{
    Q_OBJECT

public:
    explicit ZvConfig(QObject *parent = nullptr);
    ~ZvConfig() override;

    QString ifaceName() const override { return QStringLiteral("Zv"); }

    ZvConfigRefCtl *refCtl() const { return m_refCtl; }
    ZvAcqConfig *acq() const { return m_acq; }
    ZvEventsConfig *events() const { return m_events; }
    ZvDoutConfig *dout() const { return m_dout; }
    ZvDinConfig *din() const { return m_din; }

    const ZvModuleTypeInfo *moduleInfo() const { return m_moduleInfo; }
    // The module's identifier; references take it over when they are bound.
    // It is not part of the JSON.
    QString deviceId() const { return m_deviceId; }
    void setDeviceId(const QString &deviceId) { m_deviceId = deviceId; }

    void setModuleInfo(const XwMeas::DeviceTypeInfo *info) override;
    // "Acq", "Events", "Dout", "Din"; the reference registry is rebuilt by
    // the items that own references, so it is not stored.
    void saveConfig(QJsonObject &json) const override;
    void loadConfig(const QJsonObject &json) override;

    // Makes this (fresh) section a deep copy of `other`: same module type,
    // device id and every setting, with no ties to the original.
    void copyFrom(const ZvConfig *other);

private:
    ZvConfigRefCtl *m_refCtl;
    ZvAcqConfig *m_acq;
    ZvEventsConfig *m_events;
    ZvDoutConfig *m_dout;
    ZvDinConfig *m_din;
    const ZvModuleTypeInfo *m_moduleInfo = nullptr;
    QString m_deviceId;
};

} // namespace XwMeas
