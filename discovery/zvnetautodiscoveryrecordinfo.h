#pragma once

#include "discovery/netautodiscoveryrecordinfo.h"

namespace XwMeas {

// What a module's announcement says, TXT record included: the codes that
// give its type, its serial number and firmware version.
class ZvNetAutodiscoveryRecordInfo : public NetAutodiscoveryRecordInfo
{
public:
    // Keys compare exactly; numbers are unsigned decimal, anything else is 0;
    // "devname" and "modtype" fill the same field, the later key winning.
    void parseAttributes(const QMap<QByteArray, QByteArray> &attributes) override;

    QString serial() const { return m_serial; }
    void setSerial(const QString &v) { m_serial = v; }
    QString devName() const { return m_devName; }
    void setDevName(const QString &v) { m_devName = v; }
    QString devType() const { return m_devType; }
    void setDevType(const QString &v) { m_devType = v; }
    uint devRev() const { return m_devRev; }
    void setDevRev(uint v) { m_devRev = v; }
    QString fwVersion() const { return m_fwVersion; }
    void setFwVersion(const QString &v) { m_fwVersion = v; }
    QString hwType() const { return m_hwType; }
    void setHwType(const QString &v) { m_hwType = v; }
    uint hwRev() const { return m_hwRev; }
    void setHwRev(uint v) { m_hwRev = v; }
    QString sysType() const { return m_sysType; }
    void setSysType(const QString &v) { m_sysType = v; }
    uint devTypeId() const { return m_devTypeId; }
    void setDevTypeId(uint v) { m_devTypeId = v; }
    uint devModId() const { return m_devModId; }
    void setDevModId(uint v) { m_devModId = v; }
    uint systemId() const { return m_systemId; }
    void setSystemId(uint v) { m_systemId = v; }

protected:
    ZvNetAutodiscoveryRecordInfo() = default;
    ZvNetAutodiscoveryRecordInfo(const ZvNetAutodiscoveryRecordInfo &) = default;

private:
    QString m_serial;
    QString m_devName;
    QString m_devType;
    uint m_devRev = 0;
    QString m_fwVersion;
    QString m_hwType;
    uint m_hwRev = 0;
    QString m_sysType;
    uint m_devTypeId = 0;
    uint m_devModId = 0;
    uint m_systemId = 0;
};

} // namespace XwMeas
