#include "editors/zvacqchannelsconfiggeneralmodel.h"

#include "editors/zvacqchannelconfigparamcustomname.h"
#include "editors/zvacqchannelconfigparamenabled.h"
#include "editors/zvacqchannelconfigparamnumber.h"
#include "editors/zvacqchannelconfigparamtype.h"

// The columns appear in the order they are added: En, the device column (named "Module" in the
// header), Channel, Type and Custom name.
ZvAcqChannelsConfigGeneralModel::ZvAcqChannelsConfigGeneralModel(QObject *parent)
    : ZvAcqChannelsConfigBaseModel(parent)
{
    addParameter(new ZvAcqChannelConfigParamEnabled);
    addDeviceColumn();
    addParameter(new ZvAcqChannelConfigParamNumber);
    addParameter(new ZvAcqChannelConfigParamType);
    addParameter(new ZvAcqChannelConfigParamCustomName);
}
