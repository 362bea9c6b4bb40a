#include "hlconfig/hlconfigdevicesctl.h"

#include <QJsonArray>

#include "hlconfig/hlconfigdevice.h"
#include "hlconfig/hlerrors.h"

HLConfigDevicesCtl::HLConfigDevicesCtl(HLConfig *config, QObject *parent)
    : HLConfigModuleObject(config, parent)
{
}

QList<HLConfigDevice *> HLConfigDevicesCtl::enabledDevices() const
{
    QList<HLConfigDevice *> result;
    for (HLConfigDevice *d : m_devices) {
        if (d->isEnabled())
            result.append(d);
    }
    return result;
}

HLConfigDevice *HLConfigDevicesCtl::findDevice(const QJsonObject &devRef) const
{
    for (HLConfigDevice *d : m_devices) {
        if (d->sameRef(devRef))
            return d;
    }
    return nullptr;
}

HLConfigDevice *HLConfigDevicesCtl::findByInstanceText(const QString &text) const
{
    for (HLConfigDevice *d : m_devices) {
        if (d->instanceText() == text)
            return d;
    }
    return nullptr;
}

void HLConfigDevicesCtl::checkConflict(const HLConfigDevice *device, const QJsonObject &devRef, XwError &err) const
{
    if (err.isError())
        return;
    const QString key = HLConfigDevice::refKeyOf(devRef);
    for (const HLConfigDevice *o : m_devices) {
        if (o == device)
            continue;
        if (o->sameRef(devRef) || o->refKey() == key) {
            err = HLErrors::error(HLErrors::DeviceAlreadyPresent);
            return;
        }
    }
    if (!device->customName().isEmpty()) {
        for (const HLConfigDevice *o : m_devices) {
            if (o != device && o->customName() == device->customName()) {
                err = HLErrors::error(HLErrors::NameNotUnique);
                return;
            }
        }
    }
}

HLConfigDevice *HLConfigDevicesCtl::addDevice(const QJsonObject &devRef, XwError &err)
{
    auto *device = new HLConfigDevice(config(), devRef);
    const qsizetype before = m_devices.size();
    addInternal(device, err);
    return m_devices.size() > before ? device : nullptr;
}

void HLConfigDevicesCtl::addInternal(HLConfigDevice *device, XwError &err)
{
    checkConflict(device, device->devRef(), err);
    if (err.isSuccess())
        device->registerObject(err);
    if (err.isError()) {
        delete device;
        return;
    }
    device->setParent(this);
    m_devices.append(device);
    connect(device, &HLStoredObject::modified, this, &HLStoredObject::setObjectModified);
    connect(device, &HLConfigDevice::enableStateChanged, this, &HLConfigDevicesCtl::onDevEnabledStateChanged);
    Q_EMIT deviceAppend(device);
    notifyModified();
}

void HLConfigDevicesCtl::removeDevice(HLConfigDevice *device)
{
    if (!m_devices.contains(device))
        return;
    Q_EMIT deviceAboutToRemove(device);
    device->unregisterObject();
    m_devices.removeOne(device);
    disconnect(device, nullptr, this, nullptr);
    Q_EMIT deviceRemoved(device);
    // Receivers of the removal may still read the entry until the loop runs.
    device->setParent(nullptr);
    device->deleteLater();
    notifyModified();
}

void HLConfigDevicesCtl::changeDeviceRef(HLConfigDevice *device, const QJsonObject &newRef, XwError &err)
{
    if (err.isError() || !m_devices.contains(device))
        return;
    checkConflict(device, newRef, err);
    if (err.isError())
        return;
    Q_EMIT deviceAboutToRefChange(device);
    device->setDevRef(newRef);
    device->notifyModified();
    Q_EMIT deviceRefChanged(device);
}

void HLConfigDevicesCtl::clear()
{
    while (!m_devices.isEmpty())
        removeDevice(m_devices.first());
}

void HLConfigDevicesCtl::onDevEnabledStateChanged(bool enabled)
{
    auto *device = qobject_cast<HLConfigDevice *>(sender());
    if (!device || !m_devices.contains(device))
        return;
    if (enabled)
        Q_EMIT deviceEnabled(device);
    else
        Q_EMIT deviceDisabled(device);
}

void HLConfigDevicesCtl::loadJson(const QJsonObject &obj, XwError &err)
{
    const QJsonArray devices = obj.value(QLatin1String("Devices")).toArray();
    for (const QJsonValue &v : devices) {
        const QJsonObject element = v.toObject();
        const QJsonObject devRef = element.value(QLatin1String("DevRef")).toObject();
        const QString refType = devRef.value(QLatin1String("RefType")).toString();
        // Only the two module reference kinds have a device class here.
        if (refType != QLatin1String("zv_ipaddr") && refType != QLatin1String("zv_netsvc"))
            continue;
        auto *device = new HLConfigDevice(config(), devRef);
        if (err.isSuccess())
            loadChild(element, *device, QLatin1String("Config"), err);
        // After the first failure every later element is discarded too.
        addInternal(device, err);
    }
}

void HLConfigDevicesCtl::saveJson(QJsonObject &obj) const
{
    QJsonArray devices;
    for (const HLConfigDevice *d : m_devices) {
        QJsonObject element;
        element.insert(QLatin1String("DevRef"), d->devRef());
        QJsonObject cfg;
        d->save(cfg);
        element.insert(QLatin1String("Config"), cfg);
        devices.append(element);
    }
    obj.insert(QLatin1String("Devices"), devices);
}
