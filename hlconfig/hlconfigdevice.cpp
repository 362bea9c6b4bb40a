#include "hlconfig/hlconfigdevice.h"

HLConfigDevice::HLConfigDevice(const QString &instanceText, const QString &refKey,
                               const QString &locationText, QObject *parent)
    : QObject(parent)
    , m_instanceText(instanceText)
    , m_refKey(QString(refKey).replace(QLatin1Char('/'), QLatin1Char('-')))
    , m_locationText(locationText)
{
}

QString HLConfigDevice::displayName() const
{
    return m_customName.isEmpty() ? m_locationText : m_customName;
}

void HLConfigDevice::setCustomName(const QString &name)
{
    if (name == m_customName)
        return;
    m_customName = name;
    emit customNameChanged(name);
}
