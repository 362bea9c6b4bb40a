/*
 * Builds the registry of module type objects once, on first use, and maps reported codes or
 * modification names to them. Each lookup is a linear scan of all(). Rows and families are
 * compared by pointer, which works because every object holds addresses into the static tables.
 * Objects are created with new and kept for the whole process.
 */
#include "xwmeas/zvmoduletypes.h"

namespace XwMeas {

namespace {

class UnknownModuleType : public ZvModuleTypeInfo
{
public:
    UnknownModuleType() : ZvModuleTypeInfo("Unknown", ZvModuleTypeTable::unknownRow(), ZvModuleTypeTable::family(0)) {}
};

template <typename Kind>
void addKind(QList<const ZvModuleTypeInfo *> &list, std::initializer_list<int> rows)
{
    for (int row : rows)
        list.append(new Kind(row));
}

} // namespace

const QList<const ZvModuleTypeInfo *> &ZvModuleTypes::all()
{
    // Held by a pointer that is never freed, like the objects it lists.
    static const QList<const ZvModuleTypeInfo *> *types = [] {
        auto *list = new QList<const ZvModuleTypeInfo *>;
        // The numbers are 1-based table rows, and their order here sets modifications() order.
        // ICP, for example, covers rows 2, 8, 7 and 9 in that order.
        addKind<Rovas_ICP_TypeInfo>(*list, {2, 8, 7, 9});
        addKind<Rovas_NPS_TypeInfo>(*list, {4, 10});
        addKind<Rovas_REL_TypeInfo>(*list, {5});
        addKind<Rovas_SWITCH_TypeInfo>(*list, {6});
        addKind<Orka4_ICP_TypeInfo>(*list, {2, 8, 7, 9});
        addKind<Orka4_NPS_TypeInfo>(*list, {4, 10});
        addKind<Orka4_REL_TypeInfo>(*list, {5});
        addKind<Orka4_SWITCH_TypeInfo>(*list, {6});
        return list;
    }();
    return *types;
}

const ZvModuleTypeInfo *ZvModuleTypes::unknown()
{
    static const ZvModuleTypeInfo *type = new UnknownModuleType;
    return type;
}

const ZvModuleTypeInfo *ZvModuleTypes::moduleTypeFor(int typeCode, int modCode, int revision, int systemCode)
{
    // An unmatched system code gives family 0 and unmatched codes give the unknown row. No
    // registered object holds the unknown row, so the loop ends and returns unknown().
    const ZvModuleTypeTable::Row *row = ZvModuleTypeTable::find(typeCode, modCode, revision);
    const ZvModuleTypeTable::Family *family = ZvModuleTypeTable::family(systemCode);
    for (const ZvModuleTypeInfo *type : all()) {
        if (type->row() == row && type->family() == family)
            return type;
    }
    return unknown();
}

const ZvModuleTypeInfo *ZvModuleTypes::byModificationName(const QString &name)
{
    for (const ZvModuleTypeInfo *type : all()) {
        if (type->modificationName() == name)
            return type;
    }
    return nullptr;
}

// Free-function form of ZvModuleTypes::moduleTypeFor.
const ZvModuleTypeInfo *moduleTypeFor(int typeCode, int modCode, int revision, int systemCode)
{
    return ZvModuleTypes::moduleTypeFor(typeCode, modCode, revision, systemCode);
}

} // namespace XwMeas
