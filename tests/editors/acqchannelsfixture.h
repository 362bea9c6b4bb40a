#pragma once

#include <QJsonArray>
#include <QJsonObject>

#include "editorsfixture.h"
#include "hlconfig/hlconfigchannelzvacq.h"
#include "hlconfig/hlconfigdevicezv.h"
#include "xwmeas/zvacqchannelconfig.h"
#include "xwmeas/zvacqconfig.h"
#include "xwmeas/zvacqsensorconfig.h"

// Access to the acquisition channels of a test document's modules.
namespace AcqChannelsFixture {

inline XwMeas::ZvAcqChannelConfig *acq(const HLConfigDevice *device, int number)
{
    return EditorsFixture::zv(device)->acq()->channels().at(number);
}

inline HLConfigChannelZvAcq *acqChannel(const HLConfigDevice *device, int number)
{
    return device->zvObject()->acqChannels().at(number);
}

// The channel's object in the module configuration's JSON, as it is saved.
inline const QJsonObject acqJson(const HLConfigDevice *device, int number)
{
    const QJsonObject config = device->deviceConfig()->toJson();
    return config.value(QStringLiteral("Zv"))
        .toObject()
        .value(QStringLiteral("Acq"))
        .toObject()
        .value(QStringLiteral("Channels"))
        .toArray()
        .at(number)
        .toObject();
}

} // namespace AcqChannelsFixture
