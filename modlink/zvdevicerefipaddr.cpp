/*
 * A device reference that finds a module on ethernet by IPv4 address, with a connection timeout.
 * It can be cloned, compared with other references and modules, saved to and loaded from JSON
 * under the "IP" key, and shown as text or a key. Equality ignores the timeout.
 */
#include "modlink/zvdevicerefipaddr.h"

#include "modlink/deviceinterfaces.h"
#include "modlink/devicerefmethods.h"
#include "modlink/zverrors.h"
#include "modlink/zvmodule.h"
#include "xwmeas/xwipv4.h"
#include "xwmeas/xwjson.h"
#include "xwmeas/zvmoduleinfo.h"
#include "xwmeas/zvmoduletypes.h"

namespace XwMeas {

ZvDeviceRefIpAddr::ZvDeviceRefIpAddr()
    : DeviceRef(ZvModuleInfo(ZvModuleTypes::unknown()), DeviceInterfaces::ethernet(), DeviceRefMethods::ipAddr())
{
}

ZvDeviceRefIpAddr::ZvDeviceRefIpAddr(const QHostAddress &address, quint32 conTimeoutMs)
    : ZvDeviceRefIpAddr(ZvModuleInfo(ZvModuleTypes::unknown()), address, conTimeoutMs)
{
}

ZvDeviceRefIpAddr::ZvDeviceRefIpAddr(const DeviceInfo &info, const QHostAddress &address, quint32 conTimeoutMs)
    : DeviceRef(info, DeviceInterfaces::ethernet(), DeviceRefMethods::ipAddr()), m_address(address),
      m_conTimeout(conTimeoutMs)
{
}

ZvDeviceRefIpAddr *ZvDeviceRefIpAddr::clone() const
{
    return new ZvDeviceRefIpAddr(*this);
}

// A non-ZvModule never matches. A module with its own IP reference is compared through sameRef;
// otherwise its address text is compared with this address in string form.
int ZvDeviceRefIpAddr::matchDevice(const Device *device) const
{
    const auto *module = qobject_cast<const ZvModule *>(device);
    if (!module)
        return NoMatch;
    if (const ZvDeviceRefIpAddr *own = module->ipRef())
        return own->sameRef(*this) ? Matches : NoMatch;
    return module->addressText() == m_address.toString() ? Matches : NoMatch;
}

// Equal only for another IP reference of the same reference type and address; the timeout is not
// compared.
bool ZvDeviceRefIpAddr::sameRef(const DeviceRef &other) const
{
    const auto *o = dynamic_cast<const ZvDeviceRefIpAddr *>(&other);
    return o && refType() == other.refType() && m_address == o->m_address;
}

void ZvDeviceRefIpAddr::save(QJsonObject &json) const
{
    DeviceRef::save(json);
    json.insert(QStringLiteral("IP"), QJsonObject{{QStringLiteral("IPv4Addr"), m_address.toString()},
                                                  {QStringLiteral("ConTout"), qint64(m_conTimeout)}});
}

// Errors are appended with +=, not assigned, so those from the base load are kept. An invalid
// address leaves m_address as it was. A missing timeout takes the default and a negative one is
// stored as 0.
void ZvDeviceRefIpAddr::load(const QJsonObject &json, XwError &err)
{
    DeviceRef::load(json, err);
    ZvModule::restoreModuleType(*info(), json);
    const QJsonObject ip = json.value(QStringLiteral("IP")).toObject();
    // An address that does not parse would load as none and be lost with
    // the next save; an empty one is a reference not yet pointed anywhere.
    const QString text = XwJson::toString(ip, QStringLiteral("IPv4Addr"));
    quint32 address = 0;
    if (text.isEmpty()) {
        m_address = QHostAddress();
    } else if (XwIPv4::parse(text, address) && XwIPv4::isModuleAddress(address)) {
        m_address = QHostAddress(address);
    } else {
        err += XwError(ZvErrors::InvalidConnectionParams, ZvErrors::protocolType(),
                       tr("\"%1\" is no module's IPv4 address.").arg(text));
    }
    m_conTimeout = quint32(qMax(0, XwJson::toInt(ip, QStringLiteral("ConTout"), int(defaultConnectionTimeout()))));
}

QString ZvDeviceRefIpAddr::displayText() const
{
    return QStringLiteral("%1, %2 %3").arg(DeviceRef::displayText(), tr("IP"), m_address.toString());
}

// Appends "_ip" and the address in string form to the base key, so two references to the same
// address share a key.
QString ZvDeviceRefIpAddr::key() const
{
    return QStringLiteral("%1_ip%2").arg(DeviceRef::key(), m_address.toString());
}

} // namespace XwMeas
