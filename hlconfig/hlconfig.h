#pragma once

#include <QList>
#include <QMap>

#include "hlconfig/hlstoredobject.h"

class HLConfigChannelsCtl;
class HLConfigModule;
class HLConfigDevicesCtl;
class HLConfigObjectsIDTracker;

// The configuration document: its modules (id register, channels, devices);
// those with a stored object are stored under their names in the root
// object of a configuration file.
class HLConfig : public HLStoredObject
{
    Q_OBJECT
public:
    static constexpr int CurrentVersion = 2;

    explicit HLConfig(QObject *parent = nullptr);
    ~HLConfig() override;

    int version() const { return m_version; }
    HLConfigObjectsIDTracker *idTracker() const { return m_ids; }
    HLConfigDevicesCtl *devicesCtl() const { return m_devices; }
    HLConfigChannelsCtl *channelsCtl() const { return m_channels; }
    QList<HLConfigModule *> modules() const { return m_modules; }

    void clear();

protected:
    // A file without "Version", or of a newer version, is refused with −12
    // and the document is left as it was.
    void loadJson(const QJsonObject &obj, XwError &err) override;
    void loadJsonTaking(QJsonObject &obj, XwError &err) override;
    void saveJson(QJsonObject &obj) const override;
    void writeJson(HLJsonWriter &writer) const override;

private:
    int m_version = CurrentVersion;
    HLConfigObjectsIDTracker *m_ids;
    HLConfigDevicesCtl *m_devices;
    HLConfigChannelsCtl *m_channels;
    QList<HLConfigModule *> m_modules;
    QMap<QString, HLStoredObject *> m_extensions;
};
