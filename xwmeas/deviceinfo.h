#pragma once

#include <QJsonObject>
#include <QString>

namespace XwMeas {

class DeviceTypeInfo;

// What is known of one device: its type (a shared singleton, not owned) and
// its serial number. A value owned by whoever holds it.
class DeviceInfo
{
public:
    explicit DeviceInfo(const DeviceTypeInfo *type = nullptr, const QString &serial = QString());
    virtual ~DeviceInfo() = default;

    // Same model, and the same serial unless one of them is not known.
    virtual bool sameDevice(const DeviceInfo &other) const;
    virtual DeviceInfo *clone() const;
    virtual void saveExtra(QJsonObject &json) const {}
    virtual void loadExtra(const QJsonObject &json) {}

    const DeviceTypeInfo *type() const { return m_type; }
    void setType(const DeviceTypeInfo *type) { m_type = type; }
    QString serial() const { return m_serial; }
    void setSerial(const QString &serial) { m_serial = serial; }

    // "Serial", "Type" (type name), "Mod" (modification name), then the extra members.
    void save(QJsonObject &json) const;
    // "Mod" may move the type to another modification of the same kind;
    // "Type" is not read.
    void load(const QJsonObject &json);

protected:
    DeviceInfo(const DeviceInfo &) = default;
    DeviceInfo &operator=(const DeviceInfo &) = default;

private:
    const DeviceTypeInfo *m_type;
    QString m_serial;
};

} // namespace XwMeas
