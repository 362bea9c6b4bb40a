/*
 * Compares, copies and serializes what is known of one device. The type pointer is shared and
 * never owned. load may move the type to another modification of the same module kind, chosen by
 * name.
 */
#include "xwmeas/deviceinfo.h"

#include "xwmeas/devicetypeinfo.h"
#include "xwmeas/xwjson.h"
#include "xwmeas/zvmoduletypeinfo.h"

namespace XwMeas {

DeviceInfo::DeviceInfo(const DeviceTypeInfo *type, const QString &serial) : m_type(type), m_serial(serial) {}

bool DeviceInfo::sameDevice(const DeviceInfo &other) const
{
    const QString mine = m_type ? m_type->modificationName() : QString();
    const QString theirs = other.m_type ? other.m_type->modificationName() : QString();
    if (mine != theirs)
        return false;
    // Serials "123" and "" count as the same device, while "123" and "124" do not; two items with
    // null types both have empty modification names, so they match.
    return m_serial == other.m_serial || m_serial.isEmpty() || other.m_serial.isEmpty();
}

DeviceInfo *DeviceInfo::clone() const
{
    // Copies are made only through clone, because the copy constructor is protected; the copy
    // points to the same type object.
    return new DeviceInfo(*this);
}

void DeviceInfo::save(QJsonObject &json) const
{
    json.insert(QStringLiteral("Serial"), m_serial);
    json.insert(QStringLiteral("Type"), m_type ? m_type->typeName() : QString());
    json.insert(QStringLiteral("Mod"), m_type ? m_type->modificationName() : QString());
    saveExtra(json);
}

void DeviceInfo::load(const QJsonObject &json)
{
    const QString mod = XwJson::toString(json, QStringLiteral("Mod"));
    // The type changes only among the modifications of a ZvModuleTypeInfo; any other type, or a
    // name with no matching modification, keeps the current type, and a null type stays null.
    if (m_type && mod != m_type->modificationName()) {
        if (auto *moduleType = dynamic_cast<const ZvModuleTypeInfo *>(m_type)) {
            for (const ZvModuleTypeInfo *candidate : moduleType->modifications()) {
                if (candidate->modificationName() == mod) {
                    m_type = candidate;
                    break;
                }
            }
        }
    }
    m_serial = XwJson::toString(json, QStringLiteral("Serial"));
    loadExtra(json);
}

} // namespace XwMeas
