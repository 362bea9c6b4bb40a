#pragma once

#include "xwmeas/zvmoduletypeinfo.h"

namespace XwMeas {

// The two families' type classes and their kinds. Each kind has one object
// per table row it covers; all are registered in ZvModuleTypes.
class RovasSysModuleType : public ZvModuleTypeInfo
{
protected:
    RovasSysModuleType(const char *kind, int row) : ZvModuleTypeInfo(kind, ZvModuleTypeTable::row(row), ZvModuleTypeTable::family(0)) {}
};

class Orka4SysModuleType : public ZvModuleTypeInfo
{
protected:
    Orka4SysModuleType(const char *kind, int row) : ZvModuleTypeInfo(kind, ZvModuleTypeTable::row(row), ZvModuleTypeTable::family(1)) {}
};

#define XWMEAS_MODULE_KIND(Class, Base, kind)                      \
    class Class : public Base                                      \
    {                                                              \
    public:                                                        \
        explicit Class(int row) : Base(kind, row) {}               \
    };

XWMEAS_MODULE_KIND(Rovas_ICP_TypeInfo, RovasSysModuleType, "ICP")
XWMEAS_MODULE_KIND(Rovas_NPS_TypeInfo, RovasSysModuleType, "NPS")
XWMEAS_MODULE_KIND(Rovas_REL_TypeInfo, RovasSysModuleType, "REL")
XWMEAS_MODULE_KIND(Rovas_SWITCH_TypeInfo, RovasSysModuleType, "SWITCH")
XWMEAS_MODULE_KIND(Orka4_ICP_TypeInfo, Orka4SysModuleType, "ICP")
XWMEAS_MODULE_KIND(Orka4_NPS_TypeInfo, Orka4SysModuleType, "NPS")
XWMEAS_MODULE_KIND(Orka4_REL_TypeInfo, Orka4SysModuleType, "REL")
XWMEAS_MODULE_KIND(Orka4_SWITCH_TypeInfo, Orka4SysModuleType, "SWITCH")

#undef XWMEAS_MODULE_KIND

// The registry of module type objects.
class ZvModuleTypes
{
public:
    // Every registered type object: Rovas then ORKA-4, kinds ICP, NPS, REL,
    // SWITCH, each kind's rows in modifications() order.
    static const QList<const ZvModuleTypeInfo *> &all();
    // Kind "Unknown", the unknown row, family 0.
    static const ZvModuleTypeInfo *unknown();
    // Never null: codes that match no registered object give unknown().
    static const ZvModuleTypeInfo *moduleTypeFor(int typeCode, int modCode, int revision, int systemCode);
    // The registered object whose modificationName() is `name`, or null.
    static const ZvModuleTypeInfo *byModificationName(const QString &name);
};

// The type of the module reporting these codes (never null).
const ZvModuleTypeInfo *moduleTypeFor(int typeCode, int modCode, int revision, int systemCode);

} // namespace XwMeas
