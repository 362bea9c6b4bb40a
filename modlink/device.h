#pragma once

#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>

#include <memory>

#include "xwmeas/deviceconfig.h"
#include "xwmeas/devicetypeinfo.h"
#include "xwmeas/xwerror.h"

namespace XwMeas {

class DeviceInfo;
class DeviceInterface;
class DeviceRef;

// A live device of the module library: what it is, the configuration it
// carries and the interface it is reached through. Subclasses speak the
// device's protocol (protOpen/protClose); open and close log what happened.
class Device : public QObject
{
    Q_OBJECT

public:
    enum OpStatus { OpStarted, OpInProgress, OpFinished };
    Q_ENUM(OpStatus)

    // Keeps its own copy of `info`.
    Device(const QSharedPointer<DeviceConfig> &config, const DeviceInfo &info, const DeviceInterface *iface,
           QObject *parent = nullptr);
    ~Device() override;

    virtual QString devLocation() const { return QString(); }
    // The model, then ", " and the serial number when there is one.
    virtual QString devDescr() const;
    virtual QString devFullDescr() const;
    virtual bool isOpened() const = 0;
    virtual bool isConnected() const { return isOpened(); }
    // A reference that finds this device again; the caller owns it.
    virtual DeviceRef *createRef() const;
    virtual bool hasValidInfo() const;

    // Opens unless already opened; with bit 0 of flags clear a failed open
    // closes again.
    void open(int flags, XwError &err);
    void open(XwError &err) { open(0, err); }
    void close(XwError &err);
    void close();

    // A copy of the device information, taken under the lock; the caller owns it.
    DeviceInfo *deviceInfo() const;
    const DeviceTypeInfo *type() const;
    QString serial() const;
    QSharedPointer<DeviceConfig> config() const;
    QSharedPointer<DeviceConfig> parentConfig() const;
    const DeviceInterface *iface() const { return m_iface; }

Q_SIGNALS:
    void opProgress(XwMeas::Device::OpStatus status, QString descr, int done, int size, XwError err);
    void devDescrChanged();
    void configChanged(QSharedPointer<const XwMeas::DeviceConfig> cfg);
    // Carries a new type from the thread that learnt it to the
    // configuration's thread (see setDeviceInfo).
    void typeForConfig(QSharedPointer<XwMeas::DeviceConfig> cfg, QPointer<XwMeas::Device> device,
                       const XwMeas::DeviceTypeInfo *type, QPrivateSignal);

public Q_SLOTS:
    void setParentConfig(const QSharedPointer<XwMeas::DeviceConfig> &cfg);

protected:
    virtual void protOpen(int flags, XwError &err) = 0;
    virtual void protClose(XwError &err) = 0;

    // Replaces the device information with a copy of `info` and lets the
    // configuration shape itself to the (possibly new) type.
    void setDeviceInfo(const DeviceInfo &info);

    mutable QMutex m_lock;

private:
    QSharedPointer<DeviceConfig> m_config;
    QSharedPointer<DeviceConfig> m_parentConfig;
    std::unique_ptr<DeviceInfo> m_devInfo;
    const DeviceInterface *m_iface;
};

} // namespace XwMeas

Q_DECLARE_METATYPE(QSharedPointer<const XwMeas::DeviceConfig>)
Q_DECLARE_METATYPE(QSharedPointer<XwMeas::Device>)
