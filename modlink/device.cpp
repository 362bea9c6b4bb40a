/*
 * Implements the shared part of a live device: a copy of its information guarded by m_lock, the
 * configuration it shapes, and open and close, which wrap the subclass's protOpen and protClose
 * with logging. Readers take the lock and hand back values or fresh copies, so other threads can
 * call them. setDeviceInfo swaps the information under the lock. Outside the lock it has the
 * configuration adopt the type, directly when the configuration lives in the calling thread and
 * through the queued typeForConfig signal otherwise.
 */
#include "modlink/device.h"

#include <QThread>

#include "modlink/deviceinterfaces.h"
#include "modlink/deviceref.h"
#include "modlink/devicerefmethods.h"
#include "xwmeas/deviceinfo.h"
#include "xwmeas/devicetypeinfo.h"
#include "xwmeas/log.h"

namespace XwMeas {

Device::Device(const QSharedPointer<DeviceConfig> &config, const DeviceInfo &info, const DeviceInterface *iface,
               QObject *parent)
    : QObject(parent), m_config(config), m_devInfo(info.clone()),
      m_iface(iface ? iface : DeviceInterfaces::unknown())
{
    // Runs once per process, on the first device built. It registers the types that queued signals
    // carry between threads, which queued connections need before those types can travel.
    static const bool registered = [] {
        qRegisterMetaType<XwMeas::XwError>("XwError");
        qRegisterMetaType<QSharedPointer<const XwMeas::DeviceConfig>>("QSharedPointer<const DeviceConfig>");
        qRegisterMetaType<QSharedPointer<XwMeas::Device>>();
        qRegisterMetaType<XwMeas::Device::OpStatus>();
        return true;
    }();
    Q_UNUSED(registered);
    // Everything the call needs travels as arguments, which Qt copies for
    // the receiving thread.
    if (m_config) {
        // The configuration object is the context, so the queued lambda runs in that object's
        // thread. The QPointer lets the lambda skip a device that was destroyed before the call
        // arrived.
        connect(
            this, &Device::typeForConfig, m_config.data(),
            [](const QSharedPointer<DeviceConfig> &cfg, const QPointer<Device> &device, const DeviceTypeInfo *type) {
                if (device)
                    cfg->setDevice(device.data(), type);
            },
            Qt::QueuedConnection);
    }
}

Device::~Device() = default;

QString Device::devDescr() const
{
    QMutexLocker locker(&m_lock);
    const DeviceTypeInfo *type = m_devInfo->type();
    // A missing type gives an empty model, so only a serial yields ", 77", while model "X-1" with
    // serial "77" yields "X-1, 77".
    QString text = type ? type->modificationName() : QString();
    if (!m_devInfo->serial().isEmpty())
        text += QStringLiteral(", ") + m_devInfo->serial();
    return text;
}

QString Device::devFullDescr() const
{
    // Takes no lock itself: devDescr locks and unlocks on its own before devLocation runs.
    QString text = devDescr();
    const QString location = devLocation();
    if (!location.isEmpty())
        text += QStringLiteral(" (%1)").arg(location);
    return text;
}

DeviceRef *Device::createRef() const
{
    // deviceInfo returns a copy owned here; the DeviceRef constructor clones it again, and
    // unique_ptr frees this one on return.
    const std::unique_ptr<DeviceInfo> info(deviceInfo());
    return new DeviceRef(*info, m_iface, DeviceRefMethods::serialNumber());
}

bool Device::hasValidInfo() const
{
    QMutexLocker locker(&m_lock);
    // An empty serial makes the information invalid even when the type is known.
    return m_devInfo && !m_devInfo->serial().isEmpty();
}

void Device::open(int flags, XwError &err)
{
    // An error already in err, or an open device, makes this do nothing, so a chain of calls
    // sharing one XwError stops at its first failure.
    if (err.isError() || isOpened())
        return;
    // A fresh error, so that only this attempt's outcome decides logging and cleanup.
    XwError local;
    protOpen(flags, local);
    if (local.isSuccess()) {
        Log::instance()->report(LogMessage::Detail, QStringLiteral("Device opened successfully"), devFullDescr());
        return;
    }
    Log::instance()->report(LogMessage::Error, QStringLiteral("Device open error"), devFullDescr(), local);
    // The close error is dropped so that the open error is the one the caller sees.
    if (!(flags & 1)) {
        XwError ignored;
        protClose(ignored);
    }
    // Plain assignment is enough because err held no error on entry.
    err = local;
}

void Device::close(XwError &err)
{
    // A closed device leaves err untouched and logs nothing.
    if (!isOpened())
        return;
    XwError local;
    protClose(local);
    if (local.isSuccess())
        Log::instance()->report(LogMessage::Detail, QStringLiteral("Device closed successfully"), devFullDescr());
    else
        Log::instance()->report(LogMessage::Error, QStringLiteral("Device close error"), devFullDescr(), local);
    // Combined with +=, not assigned; unlike open, close goes ahead even when err already holds an
    // error.
    err += local;
}

void Device::close()
{
    XwError ignored;
    close(ignored);
}

DeviceInfo *Device::deviceInfo() const
{
    QMutexLocker locker(&m_lock);
    // Cloning under the lock keeps a concurrent setDeviceInfo from replacing m_devInfo in the
    // middle of the copy.
    return m_devInfo->clone();
}

const DeviceTypeInfo *Device::type() const
{
    QMutexLocker locker(&m_lock);
    return m_devInfo->type();
}

QString Device::serial() const
{
    QMutexLocker locker(&m_lock);
    return m_devInfo->serial();
}

QSharedPointer<DeviceConfig> Device::config() const
{
    QMutexLocker locker(&m_lock);
    return m_config;
}

QSharedPointer<DeviceConfig> Device::parentConfig() const
{
    QMutexLocker locker(&m_lock);
    return m_parentConfig;
}

void Device::setParentConfig(const QSharedPointer<DeviceConfig> &cfg)
{
    QMutexLocker locker(&m_lock);
    m_parentConfig = cfg;
}

void Device::setDeviceInfo(const DeviceInfo &info)
{
    QSharedPointer<DeviceConfig> cfg;
    bool descrChanged = false;
    {
        QMutexLocker locker(&m_lock);
        // Computed before the replacement: the type is compared by pointer and the serial by text.
        descrChanged = m_devInfo->type() != info.type() || m_devInfo->serial() != info.serial();
        m_devInfo.reset(info.clone());
        // Copied under the lock so that the calls below have a stable pointer without holding
        // m_lock.
        cfg = m_config;
    }
    // Outside the lock: the configuration may call back into the device.
    // Its items are its children and must be made in its own thread; a
    // module opened in a worker hands the reshaping over to that thread.
    if (cfg && cfg->thread() == QThread::currentThread()) {
        cfg->setDevice(this, info.type());
    } else if (cfg) {
        // The QPointer becomes null if this device is destroyed before the queued call runs, and
        // the lambda then does nothing.
        Q_EMIT typeForConfig(cfg, QPointer<Device>(this), info.type(), QPrivateSignal());
    }
    // Emitted only after the configuration has been updated or the update queued, and only when
    // the type or the serial changed.
    if (descrChanged)
        emit devDescrChanged();
}

} // namespace XwMeas
