#pragma once

#include <QList>
#include <QSharedPointer>
#include <QString>

#include <memory>

#include "hlconfig/hlconfiginstanceidobject.h"

class HLConfigDeviceChannelSource;
class HLConfigDeviceStateRef;
class HLConfigDeviceZv;
class HLDevicePlugin;
class HLErrorsSource;

namespace XwMeas {
class DeviceConfig;
class DeviceRef;
}

// A configured module of the document (object type "Device"): where it is
// (its reference), what it should run (its module configuration) and the
// channels that configuration gives.
class HLConfigDevice : public HLConfigInstanceIDObject
{
    Q_OBJECT
public:
    static QString objectType() { return QStringLiteral("Device"); }

    // Takes the reference. A null plugin gives a device without configuration.
    HLConfigDevice(HLConfig *config, const HLDevicePlugin *plugin, XwMeas::DeviceRef *ref);
    // The same, loaded from the "Config" JSON of a file's device element.
    // The channels are made once, from the loaded module configuration,
    // rather than made for the default one and then following every step
    // of the load.
    HLConfigDevice(HLConfig *config, const HLDevicePlugin *plugin, XwMeas::DeviceRef *ref, const QJsonObject &json,
                   XwError &err);
    ~HLConfigDevice() override;

    const HLDevicePlugin *plugin() const { return m_plugin; }
    const XwMeas::DeviceRef *reference() const { return m_ref.get(); }
    // Takes the reference; the configuration follows its module type and
    // the state reference is cleared.
    void setReference(XwMeas::DeviceRef *ref);
    // Gives the reference a copy of `parentRef` as its parent.
    void setParentReference(const XwMeas::DeviceRef &parentRef);
    QSharedPointer<XwMeas::DeviceConfig> deviceConfig() const { return m_deviceConfig; }
    HLConfigDeviceChannelSource *channelSource() const { return m_channelSource; }
    HLConfigDeviceZv *zvObject() const { return m_zv; }
    HLErrorsSource *errors() const { return m_errors; }
    QSharedPointer<HLConfigDeviceStateRef> stateRef() const { return m_stateRef; }

    const QList<HLConfigDevice *> &children() const { return m_children; }
    HLConfigDevice *parentDevice() const { return m_parentDevice; }
    // Inserted by slot number; emits childDeviceAppend().
    void addChild(HLConfigDevice *child);
    void removeChild(HLConfigDevice *child);

    // The reference's display text.
    QString locationText() const;
    // The parents' location texts first, joined by ", ".
    QString fullLocationText() const;
    // As fullLocationText(), each level named by its display name.
    QString customPath() const;
    // The module's one name, in every table, list, dialog, comparison,
    // report and zvctl output: the custom name when set, else the module
    // type and address ("Rovas-ICP (IP: 10.0.0.2)"; the full location text
    // for other device kinds).
    QString displayName() const;
    // The reference's identity, usable as a settings key.
    QString refKey() const;

    QString customName() const { return m_customName; }
    void setCustomName(const QString &name);
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);

Q_SIGNALS:
    void enableStateChanged(bool enabled);
    void customNameChanged(const QString &name);
    void childDeviceAppend(HLConfigDevice *child);
    void childDeviceRemoved(HLConfigDevice *child);
    void stateRefChanged();

public Q_SLOTS:
    void setDevStateRef(QSharedPointer<HLConfigDeviceStateRef> stateRef);

protected:
    void loadObjectJson(const QJsonObject &obj, XwError &err) override;
    void saveObjectJson(QJsonObject &obj) const override;

private:
    // Everything but the module-family object.
    void init();
    // The module-family object and the following of the configuration.
    void buildChannels();
    void applyReferenceType();
    // Cross-module references name this device by its instance text: set
    // whenever the device enters the document, unchanged while it stays.
    void applyDeviceId();

    const HLDevicePlugin *m_plugin;
    std::unique_ptr<XwMeas::DeviceRef> m_ref;
    QSharedPointer<XwMeas::DeviceConfig> m_deviceConfig;
    HLConfigDeviceChannelSource *m_channelSource = nullptr;
    HLConfigDeviceZv *m_zv = nullptr;
    HLErrorsSource *m_errors = nullptr;
    QSharedPointer<HLConfigDeviceStateRef> m_stateRef;
    QList<HLConfigDevice *> m_children;
    HLConfigDevice *m_parentDevice = nullptr;
    QString m_customName;
    bool m_enabled = true;
};
