#pragma once

#include "xwmeas/zvconfigitem.h"

namespace XwMeas {

class ZvConfigRefType;

// A reference from one configuration item to another (a measurement or an
// event), named by device, channel and number. The configuration framework
// keeps references bound; the model never changes them on its own.
class ZvConfigRef : public ZvConfigItem
{
    Q_OBJECT

public:
    bool isValid() const { return m_valid; }
    bool defaultValid() const { return m_defaultValid; }
    // Empty when the target is in the same module.
    QString deviceId() const { return m_deviceId; }

    void setValid(bool valid) { setField(m_valid, valid); }
    void setDeviceId(const QString &deviceId) { setField(m_deviceId, deviceId); }

    virtual const XwMeas::ZvConfigRefType *refType() const = 0;
    // A copy with the same settings, owned by `parent`.
    virtual XwMeas::ZvConfigRef *copy(QObject *parent) const = 0;

    // "Type", "Valid", "DeviceID", then the members of the kind.
    void saveConfig(QJsonObject &json) const override;
    void loadConfig(const QJsonObject &json) override;

protected:
    ZvConfigRef(QObject *parent, bool defaultValid);
    virtual void saveRef(QJsonObject &json) const = 0;
    virtual void loadRef(const QJsonObject &json) = 0;
    void copyBase(const ZvConfigRef *other);

private:
    bool m_valid;
    const bool m_defaultValid;
    QString m_deviceId;
};

} // namespace XwMeas
