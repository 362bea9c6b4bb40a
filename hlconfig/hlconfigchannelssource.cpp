#include "hlconfig/hlconfigchannelssource.h"

HLConfigChannelsSource::HLConfigChannelsSource(HLConfig *config, QObject *parent)
    : QObject(parent)
    , HLConfigRef(config)
{
}

HLConfigChannelsSource::~HLConfigChannelsSource() = default;
