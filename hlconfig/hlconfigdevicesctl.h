#pragma once

#include <QList>

#include "hlconfig/hlconfigdevicesindex.h"
#include "hlconfig/hlconfigmoduleobject.h"

class HLConfigChannelsSourceList;
class HLConfigDevice;
class HLDevicePlugin;

namespace XwMeas {
class DeviceRef;
}

// The device tree of the document (module "ConfigDevicesCtl"): checks that
// devices do not conflict, keeps one channel source per device in tree
// order, and announces every change.
class HLConfigDevicesCtl : public HLConfigModuleObject
{
    Q_OBJECT
public:
    explicit HLConfigDevicesCtl(HLConfig *config, QObject *parent = nullptr);
    ~HLConfigDevicesCtl() override;

    static QString moduleName() { return QStringLiteral("ConfigDevicesCtl"); }
    QString name() const override { return moduleName(); }
    void clear() override;

    // Top-level devices.
    const QList<HLConfigDevice *> &devices() const { return m_devices; }
    // Every device in tree order: each top-level device followed by its
    // children, recursively.
    QList<HLConfigDevice *> allDevices() const;
    QList<HLConfigDevice *> enabledDevices() const;
    // The first device in tree order whose reference names the same device.
    HLConfigDevice *findDevice(const XwMeas::DeviceRef &ref) const;
    HLConfigDevice *findByInstanceText(const QString &text) const;
    HLConfigChannelsSourceList *channelsSourceList() const { return m_sources; }

    // A new device for a copy of `ref`, or null (the error says why).
    HLConfigDevice *addDevice(const HLDevicePlugin *plugin, const XwMeas::DeviceRef &ref, XwError &err);
    // The same with the plugin of the reference's module type.
    HLConfigDevice *addDevice(const XwMeas::DeviceRef &ref, XwError &err);
    // Adds a constructed device; on any error, including one already in
    // `err`, the device is deleted. A top-level device goes to `position`
    // among the top-level devices (the end when out of range), so that an
    // undone removal puts it back where it was.
    void addInternal(HLConfigDevice *device, XwError &err, int position = -1);
    // Removes the device and its children, which go first.
    void removeDevice(HLConfigDevice *device);
    // Points the device at a copy of `newRef`, keeping its place among its
    // siblings and its channels; on error nothing changes.
    void changeDeviceRef(HLConfigDevice *device, const XwMeas::DeviceRef &newRef, XwError &err);

Q_SIGNALS:
    void deviceAppend(HLConfigDevice *device);
    void deviceEnabled(HLConfigDevice *device);
    void deviceDisabled(HLConfigDevice *device);
    void deviceAboutToRemove(HLConfigDevice *device);
    void deviceRemoved(HLConfigDevice *device);
    void deviceAboutToRefChange(HLConfigDevice *device);
    void deviceRefChanged(HLConfigDevice *device);
    void deviceStateRefChanged(HLConfigDevice *device);
    // Its display name changed with it: lists that show it refresh.
    void deviceCustomNameChanged(HLConfigDevice *device);

public Q_SLOTS:
    void onDevEnabledStateChanged(bool enabled);
    void onDevStateRefChanged();

private Q_SLOTS:
    void onDevCustomNameChanged();

protected:
    void loadJson(const QJsonObject &obj, XwError &err) override;
    void loadJsonTaking(QJsonObject &obj, XwError &err) override;
    void saveJson(QJsonObject &obj) const override;
    // Writes one device at a time, so that the JSON of all devices never
    // exists at once.
    void writeJson(HLJsonWriter &writer) const override;

private:
    // The element of "Devices" for the device.
    static QJsonObject deviceElement(const HLConfigDevice *device);
    void checkConflict(const HLConfigDevice *device, const XwMeas::DeviceRef &ref, XwError &err) const;
    static XwError badReference(const HLConfigDevice &device, qsizetype index, const XwError &refErr);
    // -1 or -13 when `ref` names the device of `other` or its place, else 0.
    static int clash(const XwMeas::DeviceRef &ref, const QString &key, const HLConfigDevice *other);
    void detach(HLConfigDevice *device);

    QList<HLConfigDevice *> m_devices;
    HLConfigDevicesIndex m_index;
    HLConfigChannelsSourceList *m_sources;
};
