#include "hlconfig/hlconfigdevice.h"

#include "hlconfig/hlconfig.h"

static QString refAddress(const QJsonObject &devRef)
{
    const QString type = devRef.value(QLatin1String("RefType")).toString();
    if (type == QLatin1String("zv_ipaddr"))
        return devRef.value(QLatin1String("IP")).toObject().value(QLatin1String("IPv4Addr")).toString();
    if (type == QLatin1String("zv_netsvc"))
        return devRef.value(QLatin1String("NetSvc")).toObject().value(QLatin1String("InstanceName")).toString();
    return QString();
}

HLConfigDevice::HLConfigDevice(HLConfig *config, const QJsonObject &devRef, QObject *parent)
    : HLConfigInstanceIDObject(config, config ? config->idTracker() : nullptr, objectType(), 0, parent)
    , m_devRef(devRef)
{
}

void HLConfigDevice::setDevRef(const QJsonObject &devRef)
{
    m_devRef = devRef;
}

QString HLConfigDevice::refType() const
{
    return m_devRef.value(QLatin1String("RefType")).toString();
}

QString HLConfigDevice::refKeyOf(const QJsonObject &devRef)
{
    const QString type = devRef.value(QLatin1String("RefType")).toString();
    const QString tag = type == QLatin1String("zv_ipaddr") ? QStringLiteral("ip") : QStringLiteral("netsvc");
    return QStringLiteral("%1_%2%3").arg(type, tag, refAddress(devRef)).replace(QLatin1Char('/'), QLatin1Char('-'));
}

QString HLConfigDevice::refKey() const
{
    return refKeyOf(m_devRef);
}

QString HLConfigDevice::locationText() const
{
    const QString type = refType();
    if (type == QLatin1String("zv_ipaddr"))
        return tr("IP: %1").arg(refAddress(m_devRef));
    if (type == QLatin1String("zv_netsvc"))
        return tr("Net Name: %1").arg(refAddress(m_devRef));
    return QString();
}

QString HLConfigDevice::displayName() const
{
    return m_customName.isEmpty() ? fullLocationText() : m_customName;
}

bool HLConfigDevice::sameRef(const QJsonObject &devRef) const
{
    return devRef.value(QLatin1String("RefType")).toString() == refType() && refAddress(devRef) == refAddress(m_devRef);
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
    Q_UNUSED(err);
    m_ll = obj.value(QLatin1String("ll")).toObject();
    setCustomName(obj.value(QLatin1String("CustomName")).toString());
    setEnabled(obj.value(QLatin1String("Enabled")).toBool(true));
}

void HLConfigDevice::saveObjectJson(QJsonObject &obj) const
{
    if (!m_ll.isEmpty())
        obj.insert(QLatin1String("ll"), m_ll);
    obj.insert(QLatin1String("zv"), QJsonObject());
    obj.insert(QLatin1String("CustomName"), m_customName);
    obj.insert(QLatin1String("Enabled"), m_enabled);
}
