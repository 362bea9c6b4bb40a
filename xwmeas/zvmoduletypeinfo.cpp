/*
 * Answers a module type's names and capabilities by reading its table row and family, which it
 * holds by pointer and does not own. Names join Latin-1 strings from the family and the row.
 * Capability queries return 0 or empty when the row has no acquisition description.
 * modifications() scans the ZvModuleTypes registry for the objects that share this family and
 * kind.
 */
#include "xwmeas/zvmoduletypeinfo.h"

#include <algorithm>

#include "xwmeas/zvacqsensorcontype.h"
#include "xwmeas/zvmoduletypes.h"

namespace XwMeas {

ZvModuleTypeInfo::ZvModuleTypeInfo(const char *kindName, const ZvModuleTypeTable::Row *row,
                                   const ZvModuleTypeTable::Family *family)
    : m_kindName(QString::fromLatin1(kindName)), m_row(row), m_family(family)
{
}

QString ZvModuleTypeInfo::typeName() const
{
    return QString::fromLatin1(m_family->displayName) + QString::fromLatin1(m_family->separator) + m_kindName;
}

QString ZvModuleTypeInfo::modificationName() const
{
    return QString::fromLatin1(m_family->displayName) + QString::fromLatin1(m_family->separator) + modelName();
}

QList<const ZvModuleTypeInfo *> ZvModuleTypeInfo::modifications() const
{
    QList<const ZvModuleTypeInfo *> result;
    for (const ZvModuleTypeInfo *type : ZvModuleTypes::all()) {
        // The family is compared by pointer, which works because ZvModuleTypeTable::family()
        // returns addresses into its one static table; the kind is compared as text.
        if (type->m_family == m_family && type->m_kindName == m_kindName)
            result.append(type);
    }
    // An object not in the registry, such as ZvModuleTypes::unknown() with kind "Unknown", lists
    // only itself.
    if (result.isEmpty())
        result.append(this);
    return result;
}

QString ZvModuleTypeInfo::firmwareDeviceName() const
{
    return QString::fromLatin1(m_family->shortName) + QLatin1Char('-') + modelName();
}

QString ZvModuleTypeInfo::platformName() const
{
    return QString::fromLatin1(m_row->platform);
}

QString ZvModuleTypeInfo::modelName() const
{
    return QString::fromLatin1(m_row->model);
}

unsigned ZvModuleTypeInfo::acqFlags() const
{
    return m_row->acquisition ? m_row->acquisition->flags : 0;
}

double ZvModuleTypeInfo::inputRangeMax() const
{
    // The sign of inputRange picks the side of zero. A1's 32.809734 gives max 32.809734 and min 0,
    // while A4's -30.309734 gives max 0 and min -30.309734.
    return m_row->acquisition ? std::max(double(m_row->acquisition->inputRange), 0.0) : 0.0;
}

double ZvModuleTypeInfo::inputRangeMin() const
{
    return m_row->acquisition ? std::min(double(m_row->acquisition->inputRange), 0.0) : 0.0;
}

double ZvModuleTypeInfo::samplingRate() const
{
    return m_row->acquisition ? double(m_row->acquisition->samplingRate) : 0.0;
}

int ZvModuleTypeInfo::channelCount() const
{
    return m_row->acquisition ? m_row->acquisition->channels : 0;
}

QList<const ZvAcqSensorConType *> ZvModuleTypeInfo::allowedConnections() const
{
    QList<const ZvAcqSensorConType *> result;
    if (!m_row->acquisition)
        return result;
    for (int code : m_row->acquisition->connections) {
        // Codes with no connection type are skipped, so the result can be shorter than the row's
        // code list.
        if (const ZvAcqSensorConType *conType = ZvAcqSensorConTypes::byModuleCode(code))
            result.append(conType);
    }
    return result;
}

} // namespace XwMeas
