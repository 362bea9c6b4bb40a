#pragma once

#include <QList>

#include "hlconfig/hlconfigmoduleobject.h"

class HLConfigDevice;

// The devices of the document in tree order (module "ConfigDevicesCtl").
class HLConfigDevicesCtl : public HLConfigModuleObject
{
    Q_OBJECT
public:
    explicit HLConfigDevicesCtl(HLConfig *config, QObject *parent = nullptr);

    static QString moduleName() { return QStringLiteral("ConfigDevicesCtl"); }
    QString name() const override { return moduleName(); }
    void clear() override;

    QList<HLConfigDevice *> devices() const { return m_devices; }
    QList<HLConfigDevice *> allDevices() const { return m_devices; }
    QList<HLConfigDevice *> enabledDevices() const;
    HLConfigDevice *findDevice(const QJsonObject &devRef) const;
    HLConfigDevice *findByInstanceText(const QString &text) const;

    // Returns the new device, or none (the error says why).
    HLConfigDevice *addDevice(const QJsonObject &devRef, XwError &err);
    // Adds a constructed device; on any error, including one already in
    // `err`, the device is deleted.
    void addInternal(HLConfigDevice *device, XwError &err);
    void removeDevice(HLConfigDevice *device);
    // Points the device at another module, keeping its place and channels.
    void changeDeviceRef(HLConfigDevice *device, const QJsonObject &newRef, XwError &err);

Q_SIGNALS:
    void deviceAppend(HLConfigDevice *device);
    void deviceEnabled(HLConfigDevice *device);
    void deviceDisabled(HLConfigDevice *device);
    void deviceAboutToRemove(HLConfigDevice *device);
    void deviceRemoved(HLConfigDevice *device);
    void deviceAboutToRefChange(HLConfigDevice *device);
    void deviceRefChanged(HLConfigDevice *device);

public Q_SLOTS:
    void onDevEnabledStateChanged(bool enabled);

protected:
    void loadJson(const QJsonObject &obj, XwError &err) override;
    void saveJson(QJsonObject &obj) const override;

private:
    void checkConflict(const HLConfigDevice *device, const QJsonObject &devRef, XwError &err) const;

    QList<HLConfigDevice *> m_devices;
};
