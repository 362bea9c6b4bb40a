#pragma once

#include "xwmeas/deviceconfig.h"

namespace XwMeas {

class ZvModuleTypeInfo;

// The configuration of one module: the "ZV" device type with its single
// module interface section.
class ZvModuleConfig : public DeviceConfig
{
    Q_OBJECT

public:
    explicit ZvModuleConfig(QObject *parent = nullptr);

    XwMeas::ZvConfig *zvConfig() const override { return m_zvConfig; }
    QString devTypeName() const override { return QStringLiteral("ZV"); }
    XwMeas::ZvModuleConfig *clone() const override;

    const ZvModuleTypeInfo *moduleInfo() const;

private:
    ZvConfig *m_zvConfig;
};

} // namespace XwMeas
