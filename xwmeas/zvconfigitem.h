#pragma once

#include "xwmeas/deviceconfigitem.h"

namespace XwMeas {

class ZvModuleTypeInfo;

// Base of every module configuration item: adds the module's type, which
// decides what channels exist and which settings are allowed.
class ZvConfigItem : public DeviceConfigItem
{
    Q_OBJECT

public:
    // Takes over the module type of `parent` when that is a module item.
    explicit ZvConfigItem(QObject *parent = nullptr);

    const ZvModuleTypeInfo *moduleInfo() const { return m_moduleInfo; }

    // Stores the type (null too), runs moduleInfoChanged() for a known type,
    // then passes the type on to the children.
    void setModuleInfo(const XwMeas::DeviceTypeInfo *info) override;

protected:
    virtual void moduleInfoChanged(const XwMeas::ZvModuleTypeInfo *info);

private:
    const ZvModuleTypeInfo *m_moduleInfo = nullptr;
};

} // namespace XwMeas
