#include "hlconfig/hlconfigchannel.h"

#include "hlconfig/hlconfigchannelssource.h"

HLConfigChannel::HLConfigChannel(HLConfigChannelsSource *source)
    : HLConfigObject(source->config(), source)
    , m_source(source)
{
}

void HLConfigChannel::loadJson(const QJsonObject &obj, XwError &err)
{
    Q_UNUSED(obj);
    Q_UNUSED(err);
}

void HLConfigChannel::saveJson(QJsonObject &obj) const
{
    Q_UNUSED(obj);
}
