/*
 * Implements a device reference as a deep-copied value. Its DeviceInfo and optional parent
 * reference are owned through unique_ptr and cloned on copy, while the interface and the method
 * point at shared singleton values. The constructors substitute unknown() and serialNumber() when
 * given null. matchDevice grades a live device against the reference, and sameRef compares two
 * references. save and load, together with the text helpers, turn a reference into JSON, display
 * strings and keys.
 */
#include "modlink/deviceref.h"

#include "modlink/device.h"
#include "modlink/deviceinterfaces.h"
#include "modlink/devicerefmethods.h"
#include "xwmeas/deviceinfo.h"
#include "xwmeas/devicetypeinfo.h"
#include "xwmeas/xwjson.h"

namespace XwMeas {

namespace {

QString modelOf(const DeviceTypeInfo *type)
{
    return type ? type->modificationName() : QString();
}

} // namespace

DeviceRef::DeviceRef()
    : m_info(new DeviceInfo), m_iface(DeviceInterfaces::unknown()), m_method(DeviceRefMethods::serialNumber())
{
}

DeviceRef::DeviceRef(const DeviceInfo &info, const DeviceInterface *iface, const DeviceRefMethod *method)
    : m_info(info.clone()), m_iface(iface ? iface : DeviceInterfaces::unknown()),
      m_method(method ? method : DeviceRefMethods::serialNumber())
{
}

// Deep copy: info and parent are cloned, so the copy shares no owned object with other.
DeviceRef::DeviceRef(const DeviceRef &other)
    : m_info(other.m_info->clone()), m_iface(other.m_iface), m_method(other.m_method), m_flags(other.m_flags),
      m_parent(other.m_parent ? other.m_parent->clone() : nullptr)
{
}

DeviceRef &DeviceRef::operator=(const DeviceRef &other)
{
    if (this != &other) {
        m_info.reset(other.m_info->clone());
        m_iface = other.m_iface;
        m_method = other.m_method;
        m_flags = other.m_flags;
        m_parent.reset(other.m_parent ? other.m_parent->clone() : nullptr);
    }
    return *this;
}

DeviceRef::~DeviceRef() = default;

DeviceRef *DeviceRef::clone() const
{
    return new DeviceRef(*this);
}

void DeviceRef::setInfo(const DeviceInfo &info)
{
    m_info.reset(info.clone());
}

QString DeviceRef::serial() const
{
    return m_info->serial();
}

QString DeviceRef::modelName() const
{
    return modelOf(m_info->type());
}

void DeviceRef::setParent(const DeviceRef *parent)
{
    m_parent.reset(parent ? parent->clone() : nullptr);
}

int DeviceRef::matchDevice(const Device *device) const
{
    if (!device)
        return NoMatch;
    // Works on a copy of the device's information, taken under the device's lock and freed on
    // return.
    const std::unique_ptr<DeviceInfo> devInfo(device->deviceInfo());
    const DeviceTypeInfo *mine = m_info->type();
    const DeviceTypeInfo *theirs = devInfo->type();
    // Types are compared by typeName rather than by pointer. A missing type on either side never
    // matches.
    if (!mine || !theirs || mine->typeName() != theirs->typeName())
        return NoMatch;
    const bool opened = device->isOpened();
    // A reference without a serial skips this test. Example: a reference with serial "A12" on usb
    // gives OnlyWhenOpened for a closed device with no serial, and Matches for an open usb device
    // with serial "A12".
    if (!m_info->serial().isEmpty()) {
        // On an open device an empty serial is final, so the comparison below turns it into
        // NoMatch.
        if (devInfo->serial().isEmpty() && !opened)
            return OnlyWhenOpened;
        if (devInfo->serial() != m_info->serial())
            return NoMatch;
    }
    // unknown() in the reference accepts a device on any interface.
    if (m_iface == DeviceInterfaces::unknown())
        return Matches;
    // A closed device may not know its interface yet. Once the device is open, unknown() against a
    // specific interface gives NoMatch.
    if (device->iface() == DeviceInterfaces::unknown() && !opened)
        return OnlyWhenOpened;
    return m_iface == device->iface() ? Matches : NoMatch;
}

bool DeviceRef::sameRef(const DeviceRef &other) const
{
    if (refType() != other.refType())
        return false;
    // unknown() on either side acts as a wildcard for the interface.
    const bool ifacesCompatible = m_iface == other.m_iface || m_iface == DeviceInterfaces::unknown()
        || other.m_iface == DeviceInterfaces::unknown();
    if (!ifacesCompatible || !m_info->sameDevice(*other.m_info))
        return false;
    // A parent here requires an equivalent parent on the other side. A parentless reference
    // ignores the other's parent, so a.sameRef(b) can be true while b.sameRef(a) is false.
    if (m_parent)
        return other.m_parent && m_parent->sameRef(*other.m_parent);
    return true;
}

void DeviceRef::save(QJsonObject &json) const
{
    json.insert(QStringLiteral("RefType"), refType());
    // Interface and method are stored by id, the keys that byId looks up in load.
    json.insert(QStringLiteral("DevIface"), m_iface->id());
    json.insert(QStringLiteral("RefMethod"), m_method->id());
    json.insert(QStringLiteral("Flags"), m_flags);
    QJsonObject info;
    m_info->save(info);
    json.insert(QStringLiteral("DevInfo"), info);
    // The parent is nested as its own complete JSON object.
    if (m_parent)
        json.insert(QStringLiteral("Parent"), m_parent->toJson());
}

void DeviceRef::load(const QJsonObject &json, XwError &err)
{
    Q_UNUSED(err);
    // An id that byId does not recognise keeps the current interface in place instead of storing
    // null, and the same holds for the method below.
    if (const DeviceInterface *iface = DeviceInterfaces::byId(XwJson::toString(json, QStringLiteral("DevIface"))))
        m_iface = iface;
    if (const DeviceRefMethod *method = DeviceRefMethods::byId(XwJson::toString(json, QStringLiteral("RefMethod"))))
        m_method = method;
    // Missing flags become 0, the default passed to XwJson::toInt.
    m_flags = XwJson::toInt(json, QStringLiteral("Flags"), 0);
    m_info->load(json.value(QStringLiteral("DevInfo")).toObject());
}

QString DeviceRef::displayText() const
{
    // Example: model "M-2" with serial "77" gives "M-2 (77)"; without a serial it gives just
    // "M-2".
    QString text = modelName();
    if (!serial().isEmpty())
        text += QStringLiteral(" (%1)").arg(serial());
    return text;
}

QString DeviceRef::key() const
{
    // Example: model "M-2" on usb with serial "A/1" gives "M-2_usb_A/1", which identityText turns
    // into "M-2_usb_A-1".
    QString text = QStringLiteral("%1_%2").arg(modelName(), m_iface->id());
    if (!serial().isEmpty())
        text += QStringLiteral("_%1").arg(serial());
    return text;
}

QString DeviceRef::identityText() const
{
    return key().replace(QLatin1Char('/'), QLatin1Char('-'));
}

QJsonObject DeviceRef::toJson() const
{
    QJsonObject json;
    save(json);
    return json;
}

} // namespace XwMeas
