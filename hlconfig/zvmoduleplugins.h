/*
 * Defines the eight module plugin singletons with one macro. Each class has a private constructor,
 * so instance() is the only way to get one. The function-local static is built on the first call
 * and lives until the program ends. The constructor looks up its type object by the given type and
 * system codes, with the second and third codes fixed at 0 and 3.
 */
#pragma once

#include "hlconfig/zvmoduleplugin.h"

// The eight module plugins: one per family and kind. Each stands for the
// type the given codes (type, modification, revision, system) look up.
#define HLCONFIG_MODULE_PLUGIN(Class, typeCode, systemCode)                                    \
    class Class : public ZvModulePlugin                                                        \
    {                                                                                          \
    public:                                                                                    \
        static const Class *instance()                                                         \
        {                                                                                      \
            static const Class plugin;                                                         \
            return &plugin;                                                                    \
        }                                                                                      \
                                                                                               \
    private:                                                                                   \
        Class() : ZvModulePlugin(XwMeas::moduleTypeFor(typeCode, 0, 3, systemCode)) {}          \
    };

#include "xwmeas/zvmoduletypes.h"

// Each type code from 2 to 5 is used once with system code 0 and once with system code 1.
HLCONFIG_MODULE_PLUGIN(Rovas_ICP_ModulePlugin, 2, 0)
HLCONFIG_MODULE_PLUGIN(Rovas_NPS_ModulePlugin, 4, 0)
HLCONFIG_MODULE_PLUGIN(Rovas_REL_ModulePlugin, 3, 0)
HLCONFIG_MODULE_PLUGIN(Rovas_SWITCH_ModulePlugin, 5, 0)
HLCONFIG_MODULE_PLUGIN(ORKA4_ICP_ModulePlugin, 2, 1)
HLCONFIG_MODULE_PLUGIN(ORKA4_NPS_ModulePlugin, 4, 1)
HLCONFIG_MODULE_PLUGIN(ORKA4_REL_ModulePlugin, 3, 1)
HLCONFIG_MODULE_PLUGIN(ORKA4_SWITCH_ModulePlugin, 5, 1)

#undef HLCONFIG_MODULE_PLUGIN
