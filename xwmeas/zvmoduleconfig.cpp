/*
 * Builds the "ZV" device configuration around one ZvConfig section, which it owns and registers as
 * its interface, and makes copies of it for cloning.
 */
#include "xwmeas/zvmoduleconfig.h"

#include "xwmeas/zvconfig.h"

namespace XwMeas {

ZvModuleConfig::ZvModuleConfig(QObject *parent) : DeviceConfig(parent), m_zvConfig(new ZvConfig(this))
{
    registerIface(m_zvConfig);
}

const ZvModuleTypeInfo *ZvModuleConfig::moduleInfo() const
{
    return m_zvConfig->moduleInfo();
}

ZvModuleConfig *ZvModuleConfig::clone() const
{
    // The copy has no parent and gets a fresh section that then takes this one's values.
    auto *copy = new ZvModuleConfig;
    copy->m_zvConfig->copyFrom(m_zvConfig);
    return copy;
}

} // namespace XwMeas
