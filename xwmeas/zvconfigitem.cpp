/*
 * Keeps each item's module type. It is taken from the parent on construction and replaced by
 * setModuleInfo(), with moduleInfoChanged() as the hook for subclasses.
 */
#include "xwmeas/zvconfigitem.h"

#include "xwmeas/zvconfig.h"
#include "xwmeas/zvmoduletypeinfo.h"

namespace XwMeas {

ZvConfigItem::ZvConfigItem(QObject *parent) : DeviceConfigItem(parent)
{
    // A parent of neither kind leaves the type null.
    if (auto *item = qobject_cast<ZvConfigItem *>(parent))
        m_moduleInfo = item->moduleInfo();
    else if (auto *config = qobject_cast<ZvConfig *>(parent))
        m_moduleInfo = config->moduleInfo();
}

void ZvConfigItem::setModuleInfo(const DeviceTypeInfo *info)
{
    m_moduleInfo = dynamic_cast<const ZvModuleTypeInfo *>(info);
    if (m_moduleInfo)
        moduleInfoChanged(m_moduleInfo);
    DeviceConfigItem::setModuleInfo(info);
}

void ZvConfigItem::moduleInfoChanged(const ZvModuleTypeInfo *) {}

} // namespace XwMeas
