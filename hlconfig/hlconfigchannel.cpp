/*
 * Implements the naming and stored-key logic shared by every channel. Names fall back from the
 * custom name to ones built from the source and the subclass's default name. The config key, once
 * loaded or computed, is kept, so saving reproduces it.
 */
#include "hlconfig/hlconfigchannel.h"

#include "hlconfig/hlconfigchanneldirection.h"
#include "hlconfig/hlconfigchannelssource.h"
#include "xwmeas/xwjson.h"

HLConfigChannel::HLConfigChannel(HLConfigChannelsSource *source)
    : HLConfigObject(source->config(), source)
    , m_source(source)
{
}

void HLConfigChannel::setCustomName(const QString &name)
{
    if (name == m_customName)
        return;
    m_customName = name;
    notifyModified();
}

QString HLConfigChannel::displayName() const
{
    const QString custom = customName();
    return custom.isEmpty() ? sourceName() : custom;
}

QString HLConfigChannel::shortName() const
{
    const QString custom = customName();
    return custom.isEmpty() ? defaultName() : custom;
}

QString HLConfigChannel::sourceName() const
{
    return m_source->displayText() + QStringLiteral(". ") + defaultName();
}

QString HLConfigChannel::fullName() const
{
    const QString custom = customName();
    // For example, custom "Pump" with path "Dev. Flow" gives "Pump || Dev. Flow".
    return custom.isEmpty() ? pathName() : custom + QStringLiteral(" || ") + pathName();
}

bool HLConfigChannel::isInput() const
{
    return direction() == HLConfigChannelDirection::input();
}

QString HLConfigChannel::configKey() const
{
    return m_configKey.isEmpty() ? computedConfigKey() : m_configKey;
}

QString HLConfigChannel::computedConfigKey() const
{
    const QString sourceKey = m_source->typeKey() + QLatin1Char('_') + m_source->instanceText();
    // For example, type key "zv", instance text "1" and instance name "acq" give
    // "ch_zv_1_chinst_acq".
    return QStringLiteral("%1_%2_chinst_%3").arg(QStringLiteral("ch"), sourceKey, instanceName());
}

void HLConfigChannel::loadJson(const QJsonObject &obj, XwError &err)
{
    Q_UNUSED(err);
    m_configKey = XwMeas::XwJson::toString(obj, QStringLiteral("ConfigKey"));
    // Storing the computed key freezes it, so a later change of the source's instance text does
    // not change what is saved.
    if (m_configKey.isEmpty())
        m_configKey = computedConfigKey();
    setCustomName(XwMeas::XwJson::toString(obj, QStringLiteral("CustomName")));
}

void HLConfigChannel::saveJson(QJsonObject &obj) const
{
    obj.insert(QLatin1String("ConfigKey"), configKey());
    obj.insert(QLatin1String("CustomName"), m_customName);
}
