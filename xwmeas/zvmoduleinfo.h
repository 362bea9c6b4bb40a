#pragma once

#include "xwmeas/deviceinfo.h"

namespace XwMeas {

class ZvModuleTypeInfo;

// What is known of one module: type, serial number and firmware version.
class ZvModuleInfo : public DeviceInfo
{
public:
    explicit ZvModuleInfo(const ZvModuleTypeInfo *type = nullptr, const QString &serial = QString(),
                          const QString &firmwareVersion = QString());

    ZvModuleInfo *clone() const override;
    void saveExtra(QJsonObject &json) const override;
    void loadExtra(const QJsonObject &json) override;

    // The type as a module type (null when the type is of another kind).
    const ZvModuleTypeInfo *moduleType() const;
    QString firmwareVersion() const { return m_firmwareVersion; }
    void setFirmwareVersion(const QString &version) { m_firmwareVersion = version; }

private:
    QString m_firmwareVersion;
};

} // namespace XwMeas
