/*
 * Wraps each measurement type in a one-measurement group type, builds the whole set once on first
 * use, and finds the wrapper for a measurement type by pointer.
 */
#include "xwmeas/zvmeasgrouptypesingle.h"

#include "xwmeas/zvmeastype.h"

namespace XwMeas {

QString ZvMeasGroupTypeSingle::id() const
{
    // E.g. the velocity type yields "measgroup_single_zv_meas_vibro_vel".
    return QStringLiteral("measgroup_single_") + m_measType->id();
}

QString ZvMeasGroupTypeSingle::displayName() const
{
    return m_measType->displayName();
}

const QList<const ZvMeasGroupType *> &ZvMeasGroupTypeSingle::list()
{
    // Held by a pointer that is never freed, like the objects it lists.
    static const QList<const ZvMeasGroupType *> *groups = [] {
        auto *all = new QList<const ZvMeasGroupType *>;
        for (const ZvMeasType *type : ZvMeasTypes::list())
            all->append(new ZvMeasGroupTypeSingle(type));
        return all;
    }();
    return *groups;
}

const ZvMeasGroupTypeSingle *ZvMeasGroupTypeSingle::forMeasType(const ZvMeasType *measType)
{
    for (const ZvMeasGroupType *group : list()) {
        // Every entry of list() is created above as a ZvMeasGroupTypeSingle, which this cast
        // relies on. A type with no wrapper, or null, gives null.
        auto *single = static_cast<const ZvMeasGroupTypeSingle *>(group);
        if (single->m_measType == measType)
            return single;
    }
    return nullptr;
}

} // namespace XwMeas
