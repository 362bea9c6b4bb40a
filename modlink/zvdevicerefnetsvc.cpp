/*
 * Implements the reference that names a module by the instance name it announces. matchesRecord is
 * the one test both matchDevice and the resolver use: an announcement matches on instance name,
 * and on serial too when the reference holds one. sameRef only compares instance names. save and
 * load add a "NetSvc" object to the base JSON with the name and the connection timeout.
 */
#include "modlink/zvdevicerefnetsvc.h"

#include "discovery/zvnetautodiscoveryrecordinfo.h"
#include "modlink/deviceinterfaces.h"
#include "modlink/devicerefmethods.h"
#include "modlink/zvmodule.h"
#include "xwmeas/xwjson.h"
#include "xwmeas/zvmoduleinfo.h"
#include "xwmeas/zvmoduletypes.h"

namespace XwMeas {

ZvDeviceRefNetSvc::ZvDeviceRefNetSvc()
    : DeviceRef(ZvModuleInfo(ZvModuleTypes::unknown()), DeviceInterfaces::ethernet(), DeviceRefMethods::netName())
{
}

ZvDeviceRefNetSvc::ZvDeviceRefNetSvc(const QString &instanceName, quint32 conTimeoutMs)
    : ZvDeviceRefNetSvc(ZvModuleInfo(ZvModuleTypes::unknown()), instanceName, conTimeoutMs)
{
}

ZvDeviceRefNetSvc::ZvDeviceRefNetSvc(const DeviceInfo &info, const QString &instanceName, quint32 conTimeoutMs)
    : DeviceRef(info, DeviceInterfaces::ethernet(), DeviceRefMethods::netName()), m_instanceName(instanceName),
      m_conTimeout(conTimeoutMs)
{
}

ZvDeviceRefNetSvc *ZvDeviceRefNetSvc::clone() const
{
    return new ZvDeviceRefNetSvc(*this);
}

bool ZvDeviceRefNetSvc::matchesRecord(const ZvNetAutodiscoveryRecordInfo &rec) const
{
    // An empty stored serial accepts any serial: a reference with serial "" matches a record with
    // the same name and serial "A12", but a reference with serial "B7" does not.
    return rec.instanceName() == m_instanceName && (serial().isEmpty() || serial() == rec.serial());
}

int ZvDeviceRefNetSvc::matchDevice(const Device *device) const
{
    const auto *module = qobject_cast<const ZvModule *>(device);
    if (!module)
        return NoMatch;
    // recordInfo hands back an object the caller must free, so it goes straight into a unique_ptr;
    // a module with no record never matches.
    const std::unique_ptr<ZvNetAutodiscoveryRecordInfo> rec(module->recordInfo());
    return rec && matchesRecord(*rec) ? Matches : NoMatch;
}

bool ZvDeviceRefNetSvc::sameRef(const DeviceRef &other) const
{
    const auto *o = dynamic_cast<const ZvDeviceRefNetSvc *>(&other);
    // Serial and timeout are ignored here, so two references to "rack1" with different serials
    // count as the same reference.
    return o && refType() == other.refType() && m_instanceName == o->m_instanceName;
}

void ZvDeviceRefNetSvc::save(QJsonObject &json) const
{
    DeviceRef::save(json);
    // Stored as {"NetSvc": {"InstanceName": ..., "ConTout": ...}} next to whatever the base class
    // writes.
    json.insert(QStringLiteral("NetSvc"), QJsonObject{{QStringLiteral("InstanceName"), m_instanceName},
                                                      {QStringLiteral("ConTout"), qint64(m_conTimeout)}});
}

void ZvDeviceRefNetSvc::load(const QJsonObject &json, XwError &err)
{
    DeviceRef::load(json, err);
    // Runs after the base load because it writes into the info that the base load just restored.
    ZvModule::restoreModuleType(*info(), json);
    const QJsonObject svc = json.value(QStringLiteral("NetSvc")).toObject();
    m_instanceName = XwJson::toString(svc, QStringLiteral("InstanceName"));
    // A missing or negative "ConTout" becomes 0, not the 3000 ms default; a value of -5 gives 0.
    m_conTimeout = quint32(qMax(0, XwJson::toInt(svc, QStringLiteral("ConTout"), 0)));
}

QString ZvDeviceRefNetSvc::displayText() const
{
    // With a base text "Eth" and the instance "rack1" this gives "Eth, Net Name 'rack1'", with
    // "Net Name" translated.
    return QStringLiteral("%1, %2 '%3'").arg(DeviceRef::displayText(), tr("Net Name"), m_instanceName);
}

QString ZvDeviceRefNetSvc::key() const
{
    // Base key "K" and instance "rack1" give "K_netsvcrack1".
    return QStringLiteral("%1_netsvc%2").arg(DeviceRef::key(), m_instanceName);
}

} // namespace XwMeas
