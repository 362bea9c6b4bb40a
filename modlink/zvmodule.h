#pragma once

#include <QByteArray>
#include <QCoreApplication>

#include <memory>

#include "modlink/device.h"

class ZvModbusConnection;
class ZvModuleIfaceSettings;
class ZvModuleStatus;

namespace XwMeas {

class ZvDeviceRefIpAddr;
class ZvDeviceRefNetSvc;
class ZvModuleConfig;
class ZvModuleInfo;
class ZvNetAutodiscoveryRecordInfo;

// One live module: made by the resolver from a configured IP address or
// from an announcement, opened and closed by the device monitor, and the
// object module operations run on. Owns its Modbus connection, whose lock
// serialises the transactions of all threads.
class ZvModule : public Device
{
    Q_OBJECT

public:
    // From an IP-address reference.
    explicit ZvModule(const DeviceRef &ref);
    // From an announcement and the network-service reference naming it.
    ZvModule(const ZvNetAutodiscoveryRecordInfo &rec, const DeviceRef &ref);
    // From an announcement alone.
    explicit ZvModule(const ZvNetAutodiscoveryRecordInfo &rec);
    ~ZvModule() override;

    bool isOpened() const override;
    DeviceRef *createRef() const override;

    // Module operations; each does nothing once err holds an error.
    // A new configuration bound to this module (the caller owns it), or null
    // on error; a module without stored configuration gives an empty one.
    // `image`, when given, receives the image as read, also when it does
    // not parse (empty when the module stores none or the read failed).
    DeviceConfig *readConfig(XwError &err, QByteArray *image = nullptr);
    void writeConfig(const ZvModuleConfig &cfg, XwError &err);
    // An image encoded elsewhere (on the thread that owns the configuration),
    // written and read back for comparison.
    void writeConfigImage(const QByteArray &image, XwError &err);
    std::unique_ptr<ZvModuleStatus> readStatus(XwError &err);
    void resetModule(XwError &err);
    void requestBootMode(XwError &err);
    bool readIfaceSettings(ZvModuleIfaceSettings &s, XwError &err);
    void writeIfaceSettings(const ZvModuleIfaceSettings &s, XwError &err);
    // A fresh announcement of this module.
    void updateFromRecord(const ZvNetAutodiscoveryRecordInfo &rec);

    QString addressText() const;
    QString locationText() const;
    QString displayName() const;
    QString netName() const;

    // Copies, owned by the caller (null when the module has none).
    const ZvDeviceRefIpAddr *ipRef() const { return m_ipRef.get(); }
    const ZvDeviceRefNetSvc *netSvcRef() const { return m_netSvcRef.get(); }
    ZvNetAutodiscoveryRecordInfo *recordInfo() const;
    // Where and how the next open connects (for diagnosis and tests).
    QString connectHost() const;
    quint16 connectPort() const;
    quint32 connectTimeout() const;

    // The device information an announcement gives: type from its codes,
    // serial number and firmware version.
    static ZvModuleInfo moduleInfoFromRecord(const ZvNetAutodiscoveryRecordInfo &rec);
    // A reference's module type after loading: "Mod" of "DevInfo" names a
    // registered type, which replaces the one the reference started with.
    static void restoreModuleType(DeviceInfo &info, const QJsonObject &refJson);

    // The boot-mode request code written by requestBootMode().
    static constexpr quint16 BootModeRequestCode = 80;


protected:
    void protOpen(int flags, XwError &err) override;
    void protClose(XwError &err) override;

private:
    ZvModbusConnection *connection(XwError &err) const;

    std::unique_ptr<ZvDeviceRefIpAddr> m_ipRef;
    std::unique_ptr<ZvDeviceRefNetSvc> m_netSvcRef;
    std::unique_ptr<ZvNetAutodiscoveryRecordInfo> m_recordInfo; // guarded by m_lock
    std::unique_ptr<ZvModbusConnection> m_connection;
};

} // namespace XwMeas
