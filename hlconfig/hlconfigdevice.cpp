/*
 * Implements a configured device. It owns its location reference, a module configuration made by
 * its plugin, a channel source, an error source, and the module-family object that builds channels
 * from the configuration. Construction runs init, then (when loading) the stored JSON, then
 * buildChannels, so channels are made from the loaded configuration. The device id in the module
 * configuration is written when the device registers. Children are kept sorted by slot number and
 * get this device's configuration as their parent.
 */
#include "hlconfig/hlconfigdevice.h"

#include "hlconfig/hlconfig.h"
#include "hlconfig/hlconfigdevicechannelsource.h"
#include "hlconfig/hlconfigdevicestateref.h"
#include "hlconfig/hlconfigdevicezv.h"
#include "hlconfig/hlconfigobjectsidtracker.h"
#include "hlconfig/hldeviceplugin.h"
#include "hlconfig/hlerrorssource.h"
#include "modlink/deviceref.h"
#include "xwmeas/deviceconfig.h"
#include "xwmeas/deviceinfo.h"
#include "xwmeas/zvconfig.h"
#include "xwmeas/xwjson.h"

HLConfigDevice::HLConfigDevice(HLConfig *config, const HLDevicePlugin *plugin, XwMeas::DeviceRef *ref)
    : HLConfigInstanceIDObject(config, config ? config->idTracker() : nullptr, objectType(), 0)
    , m_plugin(plugin)
    , m_ref(ref ? ref : new XwMeas::DeviceRef)
{
    init();
    buildChannels();
}

HLConfigDevice::HLConfigDevice(HLConfig *config, const HLDevicePlugin *plugin, XwMeas::DeviceRef *ref,
                               const QJsonObject &json, XwError &err)
    : HLConfigInstanceIDObject(config, config ? config->idTracker() : nullptr, objectType(), 0)
    , m_plugin(plugin)
    , m_ref(ref ? ref : new XwMeas::DeviceRef)
{
    init();
    // load runs while m_zv is still null, so loadObjectJson skips "zv". That part is loaded below,
    // once the channels exist.
    load(json, err);
    buildChannels();
    if (m_zv)
        loadChild(json, *m_zv, QLatin1String("zv"), err);
}

void HLConfigDevice::init()
{
    if (m_plugin)
        m_deviceConfig.reset(m_plugin->createDeviceConfig());
    m_channelSource = new HLConfigDeviceChannelSource(this);
    m_errors = new HLErrorsSource(this);
    // Registration can come after construction; this writes the id whenever it does.
    connect(this, &HLConfigInstanceIDObject::registerd, this, &HLConfigDevice::applyDeviceId);
    // Runs before update(), so the configuration already carries the module type.
    applyReferenceType();
    if (m_deviceConfig)
        m_deviceConfig->update();
}

void HLConfigDevice::applyDeviceId()
{
    // Nothing is written before registration, so instanceText() is only used once isRegistered()
    // holds.
    if (m_deviceConfig && m_deviceConfig->zvConfig() && isRegistered())
        m_deviceConfig->zvConfig()->setDeviceId(instanceText());
}

void HLConfigDevice::buildChannels()
{
    if (!m_deviceConfig)
        return;
    // Done before the module-family object is built, so that object starts from a configuration
    // that already carries the id.
    applyDeviceId();
    m_zv = new HLConfigDeviceZv(this);
    m_zv->build();
    // From here on, every configuration change marks the device modified.
    connect(m_deviceConfig.data(), &XwMeas::DeviceConfig::configChanged, this, &HLStoredObject::setObjectModified);
}

HLConfigDevice::~HLConfigDevice()
{
    // Channels refer to the configuration, so they go before it.
    delete m_zv;
    m_zv = nullptr;
    delete m_channelSource;
    m_channelSource = nullptr;
}

void HLConfigDevice::applyReferenceType()
{
    // When the reference has no info, the module type stays as it was.
    if (m_deviceConfig && m_ref->info())
        m_deviceConfig->setModuleInfo(m_ref->info()->type());
    // Clears the state reference on every call, the first one from init included, and emits
    // stateRefChanged each time.
    setDevStateRef({});
}

void HLConfigDevice::setReference(XwMeas::DeviceRef *ref)
{
    // The same pointer must be skipped, because unique_ptr::reset would delete the object it then
    // keeps.
    if (!ref || ref == m_ref.get())
        return;
    m_ref.reset(ref);
    applyReferenceType();
}

void HLConfigDevice::setParentReference(const XwMeas::DeviceRef &parentRef)
{
    m_ref->setParent(&parentRef);
}

void HLConfigDevice::setDevStateRef(QSharedPointer<HLConfigDeviceStateRef> stateRef)
{
    m_stateRef = stateRef;
    Q_EMIT stateRefChanged();
}

void HLConfigDevice::addChild(HLConfigDevice *child)
{
    // A child goes before the first child with a larger slot and after any equal ones. For
    // example, with slots 1, 3, 3, 5, a new 3 lands at index 3.
    const int slot = child->reference()->slotNumber();
    qsizetype at = m_children.size();
    for (qsizetype i = 0; i < m_children.size(); ++i) {
        if (m_children.at(i)->reference()->slotNumber() > slot) {
            at = i;
            break;
        }
    }
    m_children.insert(at, child);
    child->m_parentDevice = this;
    // The child's configuration gets this device's configuration as its parent.
    if (child->m_deviceConfig)
        child->m_deviceConfig->setParentConfig(m_deviceConfig);
    Q_EMIT childDeviceAppend(child);
}

void HLConfigDevice::removeChild(HLConfigDevice *child)
{
    // A device not in the list is ignored and no signal is emitted.
    if (!m_children.removeOne(child))
        return;
    child->m_parentDevice = nullptr;
    Q_EMIT childDeviceRemoved(child);
}

QString HLConfigDevice::locationText() const
{
    return m_ref->displayText();
}

QString HLConfigDevice::fullLocationText() const
{
    if (!m_parentDevice)
        return locationText();
    // Recursive up the parents, e.g. "<rack>, <slot>" for a device with one parent.
    return m_parentDevice->fullLocationText() + QStringLiteral(", ") + locationText();
}

QString HLConfigDevice::customPath() const
{
    // Each level by its display name, so a module reads the same here as
    // everywhere else.
    const QString own = !m_customName.isEmpty() ? m_customName : m_zv ? m_zv->deviceText() : locationText();
    if (!m_parentDevice)
        return own;
    return m_parentDevice->customPath() + QStringLiteral(", ") + own;
}

QString HLConfigDevice::displayName() const
{
    if (!m_customName.isEmpty())
        return m_customName;
    return m_zv ? m_zv->deviceText() : fullLocationText();
}

QString HLConfigDevice::refKey() const
{
    return m_ref->identityText();
}

void HLConfigDevice::setCustomName(const QString &name)
{
    if (name == m_customName)
        return;
    m_customName = name;
    Q_EMIT customNameChanged(name);
    notifyModified();
}

void HLConfigDevice::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    Q_EMIT enableStateChanged(enabled);
    notifyModified();
}

void HLConfigDevice::loadObjectJson(const QJsonObject &obj, XwError &err)
{
    if (m_deviceConfig)
        m_deviceConfig->loadConfig(obj.value(QLatin1String("ll")).toObject());
    if (m_zv)
        loadChild(obj, *m_zv, QLatin1String("zv"), err);
    setCustomName(XwMeas::XwJson::toString(obj, QStringLiteral("CustomName")));
    // A missing "Enabled" key reads as enabled.
    setEnabled(obj.value(QLatin1String("Enabled")).toBool(true));
}

void HLConfigDevice::saveObjectJson(QJsonObject &obj) const
{
    if (m_deviceConfig)
        obj.insert(QLatin1String("ll"), m_deviceConfig->toJson());
    QJsonObject zv;
    if (m_zv)
        m_zv->save(zv);
    // "zv" is always written, as an empty object when there is no module-family object.
    obj.insert(QLatin1String("zv"), zv);
    obj.insert(QLatin1String("CustomName"), m_customName);
    obj.insert(QLatin1String("Enabled"), m_enabled);
}
