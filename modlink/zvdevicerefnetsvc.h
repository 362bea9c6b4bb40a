#pragma once

#include <QString>
#include <QCoreApplication>

#include "modlink/deviceref.h"

namespace XwMeas {

class ZvNetAutodiscoveryRecordInfo;

// A module found by the instance name it announces by multicast DNS.
class ZvDeviceRefNetSvc : public DeviceRef
{
    Q_DECLARE_TR_FUNCTIONS(XwMeas::ZvDeviceRefNetSvc)

public:
    // Ethernet, named by netName, unknown module type, default timeout.
    ZvDeviceRefNetSvc();
    explicit ZvDeviceRefNetSvc(const QString &instanceName, quint32 conTimeoutMs = defaultConnectionTimeout());
    ZvDeviceRefNetSvc(const DeviceInfo &info, const QString &instanceName, quint32 conTimeoutMs = defaultConnectionTimeout());

    static constexpr quint32 defaultConnectionTimeout() { return 3000; }

    ZvDeviceRefNetSvc *clone() const override;
    int matchDevice(const Device *device) const override;
    bool sameRef(const DeviceRef &other) const override;
    bool resolvedByAnnouncement() const override { return true; }
    QString refType() const override { return QStringLiteral("zv_netsvc"); }
    void save(QJsonObject &json) const override;
    void load(const QJsonObject &json, XwError &err) override;
    QString displayText() const override;
    QString key() const override;

    QString instanceName() const { return m_instanceName; }
    void setInstanceName(const QString &value) { m_instanceName = value; }
    quint32 conTimeout() const { return m_conTimeout; }
    void setConTimeout(quint32 ms) { m_conTimeout = ms; }

    // Whether an announcement is of the module this reference names: the
    // same instance name, and the same serial unless this one names none.
    bool matchesRecord(const ZvNetAutodiscoveryRecordInfo &rec) const;

private:
    QString m_instanceName;
    quint32 m_conTimeout = defaultConnectionTimeout();
};

} // namespace XwMeas
