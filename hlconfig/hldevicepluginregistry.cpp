/*
 * Looks up device plugins in a fixed list of eight plugin instances, either by a type name matched
 * against each plugin's type infos or by the type a device reference's information names; the
 * first match in list order wins.
 */
#include "hlconfig/hldevicepluginregistry.h"

#include "hlconfig/zvmoduleplugins.h"
#include "modlink/deviceref.h"
#include "xwmeas/deviceinfo.h"

const QList<const HLDevicePlugin *> &HLDevicePluginRegistry::plugins()
{
    // Initialized once, on the first call; the order of this list is the lookup order, so a type
    // name served by two plugins resolves to the earlier one.
    static const QList<const HLDevicePlugin *> list = {
        Rovas_ICP_ModulePlugin::instance(), Rovas_NPS_ModulePlugin::instance(),
        Rovas_REL_ModulePlugin::instance(), Rovas_SWITCH_ModulePlugin::instance(),
        ORKA4_ICP_ModulePlugin::instance(), ORKA4_NPS_ModulePlugin::instance(),
        ORKA4_REL_ModulePlugin::instance(), ORKA4_SWITCH_ModulePlugin::instance(),
    };
    return list;
}

const HLDevicePlugin *HLDevicePluginRegistry::findByTypeName(const QString &typeName,
                                                             const XwMeas::DeviceTypeInfo **type)
{
    for (const HLDevicePlugin *plugin : plugins()) {
        for (const XwMeas::DeviceTypeInfo *t : plugin->typeInfos()) {
            if (t->typeName() == typeName) {
                if (type)
                    *type = t;
                return plugin;
            }
        }
    }
    return nullptr;
}

const HLDevicePlugin *HLDevicePluginRegistry::findForRef(const XwMeas::DeviceRef &ref)
{
    // A reference without device information, or information without a type, yields null without
    // any lookup.
    const XwMeas::DeviceTypeInfo *type = ref.info() ? ref.info()->type() : nullptr;
    return type ? findByTypeName(type->typeName()) : nullptr;
}
