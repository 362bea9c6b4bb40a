/*
 * Implements a module device on top of one Modbus link. The module's identity comes from a
 * configured IP-address reference or from a network announcement, and those sources also decide
 * the host, port and timeout an open uses. protOpen creates the link on first use and keeps it for
 * the module's lifetime. After a successful open it refreshes the device information from the
 * module's information block. Every operation fetches the link through connection() and delegates
 * to it. m_lock guards the record and the link pointer but is released before any transaction, so
 * the link's own lock alone serialises traffic.
 */
#include "modlink/zvmodule.h"

#include <QJsonObject>


#include "discovery/zvnetautodiscoveryrecordinfo.h"
#include "modlink/deviceinterfaces.h"
#include "modlink/zvconfigimage.h"
#include "modlink/zvconnectionparams.h"
#include "modlink/zvdevicerefipaddr.h"
#include "modlink/zvdevicerefnetsvc.h"
#include "modlink/zverrors.h"
#include "modlink/zvmodbusconnection.h"
#include "modlink/zvmoduleifacesettings.h"
#include "modlink/zvmoduleinfoblock.h"
#include "modlink/zvmodulestatus.h"
#include "xwmeas/xwjson.h"
#include "xwmeas/zvmoduleconfig.h"
#include "xwmeas/zvmoduleinfo.h"
#include "xwmeas/zvmoduletypes.h"

namespace XwMeas {

namespace {

// A new configuration bound to the given information's type; the constructors bind it to the
// module itself afterwards.
QSharedPointer<DeviceConfig> freshConfig(const DeviceInfo &info)
{
    QSharedPointer<DeviceConfig> cfg(new ZvModuleConfig);
    cfg->setModuleInfo(info.type());
    return cfg;
}

// Uses the reference's own information when it is module information. Otherwise the result has the
// unknown type and the reference's serial number.
ZvModuleInfo infoOfRef(const DeviceRef &ref)
{
    if (const auto *info = dynamic_cast<const ZvModuleInfo *>(ref.info()))
        return *info;
    return ZvModuleInfo(ZvModuleTypes::unknown(), ref.serial());
}

} // namespace

ZvModuleInfo ZvModule::moduleInfoFromRecord(const ZvNetAutodiscoveryRecordInfo &rec)
{
    const ZvModuleTypeInfo *type =
        moduleTypeFor(int(rec.devTypeId()), int(rec.devModId()), int(rec.devRev()), int(rec.systemId()));
    return ZvModuleInfo(type, rec.serial(), rec.fwVersion());
}

// The type is kept when its modification name already matches "Mod". A name with no registered
// type also leaves it unchanged.
void ZvModule::restoreModuleType(DeviceInfo &info, const QJsonObject &refJson)
{
    const QString mod = XwJson::toString(XwJson::toObject(refJson, QStringLiteral("DevInfo")), QStringLiteral("Mod"));
    if (info.type() && info.type()->modificationName() == mod)
        return;
    if (const ZvModuleTypeInfo *type = ZvModuleTypes::byModificationName(mod))
        info.setType(type);
}

// Only an IP-address reference is kept. setDevice runs here in the body because it needs the
// constructed module.
ZvModule::ZvModule(const DeviceRef &ref)
    : Device(freshConfig(infoOfRef(ref)), infoOfRef(ref), DeviceInterfaces::ethernet())
{
    if (const auto *ip = dynamic_cast<const ZvDeviceRefIpAddr *>(&ref))
        m_ipRef.reset(ip->clone());
    config()->setDevice(this, type());
}

// Only a network-service reference is kept; any other kind is ignored.
ZvModule::ZvModule(const ZvNetAutodiscoveryRecordInfo &rec, const DeviceRef &ref)
    : ZvModule(rec)
{
    if (const auto *svc = dynamic_cast<const ZvDeviceRefNetSvc *>(&ref))
        m_netSvcRef.reset(svc->clone());
}

ZvModule::ZvModule(const ZvNetAutodiscoveryRecordInfo &rec)
    : Device(freshConfig(moduleInfoFromRecord(rec)), moduleInfoFromRecord(rec), DeviceInterfaces::ethernet()),
      m_recordInfo(static_cast<ZvNetAutodiscoveryRecordInfo *>(rec.clone()))
{
    config()->setDevice(this, type());
}

ZvModule::~ZvModule()
{
    if (m_connection)
        m_connection->close();
}

bool ZvModule::isOpened() const
{
    QMutexLocker locker(&m_lock);
    return m_connection && m_connection->isOpened();
}

ZvNetAutodiscoveryRecordInfo *ZvModule::recordInfo() const
{
    QMutexLocker locker(&m_lock);
    return m_recordInfo ? static_cast<ZvNetAutodiscoveryRecordInfo *>(m_recordInfo->clone()) : nullptr;
}

// Order of preference: the IP reference, brought up to date with the current device information;
// the saved network-service reference, returned as it was saved; a new network-service reference
// named after the announcement; and the base class's reference. The lock is released before the
// last one.
DeviceRef *ZvModule::createRef() const
{
    const std::unique_ptr<DeviceInfo> info(deviceInfo());
    if (m_ipRef) {
        auto *ref = m_ipRef->clone();
        ref->setInfo(*info);
        return ref;
    }
    if (m_netSvcRef)
        return m_netSvcRef->clone();
    QMutexLocker locker(&m_lock);
    if (m_recordInfo)
        return new ZvDeviceRefNetSvc(*info, m_recordInfo->instanceName(), ZvDeviceRefNetSvc::defaultConnectionTimeout());
    locker.unlock();
    return Device::createRef();
}

// With neither an IP reference nor an announcement the result is empty, and protOpen refuses to
// open.
QString ZvModule::connectHost() const
{
    if (m_ipRef)
        return m_ipRef->address().toString();
    QMutexLocker locker(&m_lock);
    return m_recordInfo ? m_recordInfo->hostAddress().toString() : QString();
}

quint16 ZvModule::connectPort() const
{
    if (m_ipRef)
        return 502;
    QMutexLocker locker(&m_lock);
    return m_recordInfo ? m_recordInfo->port() : 502;
}

// A module known only from an announcement has neither reference, so it gets the default timeout.
// Example: a saved reference with timeout 0 yields defaultConnectionTimeout() instead.
quint32 ZvModule::connectTimeout() const
{
    quint32 ms = 0;
    if (m_ipRef)
        ms = m_ipRef->conTimeout();
    else if (m_netSvcRef)
        ms = m_netSvcRef->conTimeout();
    // A reference saved without a timeout loads 0, which the Modbus layer
    // would refuse and silently replace by its own half second.
    return ms ? ms : ZvDeviceRefNetSvc::defaultConnectionTimeout();
}

// flags are ignored. The open runs outside m_lock. If the information block read fails, err
// carries that failure. A block that does not parse leaves the device information as it was, and
// this is not an error.
void ZvModule::protOpen(int flags, XwError &err)
{
    Q_UNUSED(flags);
    ZvConnectionParams params;
    params.host = connectHost();
    params.port = connectPort();
    params.timeoutMs = connectTimeout();
    // An announced module whose host name is not resolved yet has nowhere to
    // connect; an empty host must never reach the socket layer.
    if (params.host.isEmpty()) {
        err += ZvErrors::protocolError(ZvErrors::InvalidConnectionParams);
        return;
    }
    ZvModbusConnection *link = nullptr;
    {
        QMutexLocker locker(&m_lock);
        if (!m_connection)
            m_connection = std::make_unique<ZvModbusConnection>();
        link = m_connection.get();
    }
    link->open(params, err);
    if (err.isError())
        return;
    ZvModuleInfoBlock block;
    if (link->readModuleInfoBlock(block, err) && err.isSuccess()) {
        const ZvModuleTypeInfo *t = moduleTypeFor(block.typeCode, block.modificationCode, block.revision, block.systemCode);
        setDeviceInfo(ZvModuleInfo(t, block.serial, block.firmwareVersion));
    }
}

void ZvModule::protClose(XwError &err)
{
    Q_UNUSED(err);
    // Closed outside the module's lock: the close waits for a running
    // transaction, and the lock must stay free for quick questions
    // (isOpened) meanwhile. The link lives as long as the module.
    ZvModbusConnection *link = nullptr;
    {
        QMutexLocker locker(&m_lock);
        link = m_connection.get();
    }
    if (link)
        link->close();
}

// Returns null without touching err when err already holds an error. NotOpened is reported only
// before the first protOpen; after that the link reports its own state.
ZvModbusConnection *ZvModule::connection(XwError &err) const
{
    if (err.isError())
        return nullptr;
    QMutexLocker locker(&m_lock);
    if (!m_connection) {
        err = ZvErrors::protocolError(ZvErrors::NotOpened);
        return nullptr;
    }
    return m_connection.get();
}

// Works on a local error so that "no stored configuration" can be turned into an empty
// configuration. parseConfigImage also runs after a failed read, then with an empty image.
// imageOut gets the image in both cases.
DeviceConfig *ZvModule::readConfig(XwError &err, QByteArray *imageOut)
{
    ZvModbusConnection *link = connection(err);
    if (!link)
        return nullptr;
    ZvModuleConfig cfg;
    cfg.setDevice(this, type());
    XwError local;
    QByteArray image;
    link->readConfigImage(image, local);
    parseConfigImage(image, cfg, local);
    const XwError noConfig = ZvErrors::protocolError(ZvErrors::NoValidConfig);
    // Only an exact match of both code and type counts as "no stored configuration"; any other
    // error is passed on.
    if (local.code() == noConfig.code() && local.type() == noConfig.type())
        local.clear();
    err += local;
    if (imageOut)
        *imageOut = image;
    if (err.isError())
        return nullptr;
    // The caller owns the copy, and the copy is bound to this module again.
    ZvModuleConfig *copy = cfg.clone();
    copy->setDevice(this, type());
    return copy;
}

void ZvModule::writeConfig(const ZvModuleConfig &cfg, XwError &err)
{
    ZvModbusConnection *link = connection(err);
    if (!link)
        return;
    QByteArray image;
    encodeConfigImage(cfg, image, err);
    // If encoding set err, no command is sent.
    link->writeConfigImageVerified(image, err);
}

void ZvModule::writeConfigImage(const QByteArray &image, XwError &err)
{
    if (ZvModbusConnection *link = connection(err))
        link->writeConfigImageVerified(image, err);
}

std::unique_ptr<ZvModuleStatus> ZvModule::readStatus(XwError &err)
{
    ZvModbusConnection *link = connection(err);
    return link ? link->readStatus(err) : nullptr;
}

void ZvModule::resetModule(XwError &err)
{
    if (ZvModbusConnection *link = connection(err))
        link->resetModule(err);
}

void ZvModule::requestBootMode(XwError &err)
{
    if (ZvModbusConnection *link = connection(err))
        link->requestBootMode(BootModeRequestCode, err);
}

bool ZvModule::readIfaceSettings(ZvModuleIfaceSettings &s, XwError &err)
{
    ZvModbusConnection *link = connection(err);
    return link && link->readIfaceSettings(s, err);
}

void ZvModule::writeIfaceSettings(const ZvModuleIfaceSettings &s, XwError &err)
{
    if (ZvModbusConnection *link = connection(err))
        link->writeIfaceSettings(s, err);
}

// The record is replaced under the lock, and the device information is set after the lock is
// released.
void ZvModule::updateFromRecord(const ZvNetAutodiscoveryRecordInfo &rec)
{
    {
        QMutexLocker locker(&m_lock);
        m_recordInfo.reset(static_cast<ZvNetAutodiscoveryRecordInfo *>(rec.clone()));
    }
    setDeviceInfo(moduleInfoFromRecord(rec));
}

// Once a link exists, its host is used even while it is closed.
QString ZvModule::addressText() const
{
    {
        QMutexLocker locker(&m_lock);
        if (m_connection)
            return m_connection->host();
    }
    return connectHost();
}

QString ZvModule::locationText() const
{
    if (m_ipRef)
        return tr("IP: %1").arg(m_ipRef->address().toString());
    QMutexLocker locker(&m_lock);
    if (m_recordInfo)
        return tr("Net name: %1").arg(m_recordInfo->instanceName());
    return QString();
}

// The modification name followed by the location in parentheses; the name part is empty when no
// type is known.
QString ZvModule::displayName() const
{
    const DeviceTypeInfo *t = type();
    return QStringLiteral("%1 (%2)").arg(t ? t->modificationName() : QString(), locationText());
}

// The announcement's name takes precedence over the saved network-service reference's name.
QString ZvModule::netName() const
{
    {
        QMutexLocker locker(&m_lock);
        if (m_recordInfo)
            return m_recordInfo->instanceName();
    }
    return m_netSvcRef ? m_netSvcRef->instanceName() : QString();
}

} // namespace XwMeas
