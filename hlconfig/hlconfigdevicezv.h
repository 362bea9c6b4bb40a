#pragma once

#include "hlconfig/hlconfigobject.h"

class HLConfigDevice;

namespace XwMeas {
class ZvConfig;
}

// The module side of a configured device: turns its module configuration
// into channels and keeps them following it. Nothing of it is stored; it is
// rebuilt from the module configuration.
class HLConfigDeviceZv : public HLConfigObject
{
    Q_OBJECT
public:
    explicit HLConfigDeviceZv(HLConfigDevice *device);
    ~HLConfigDeviceZv() override;

    HLConfigDevice *device() const { return m_device; }
    XwMeas::ZvConfig *zvConfig() const;

    // "IP: …" or "Net Name: …" after the device's reference kind.
    QString locationText() const;
    // Module type name and location text.
    QString deviceText() const;

protected:
    void loadJson(const QJsonObject &obj, XwError &err) override;
    void saveJson(QJsonObject &obj) const override;

private:
    HLConfigDevice *m_device;
};
