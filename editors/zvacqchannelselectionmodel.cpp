/*
 * Builds the model of the channel picker: the module column, then channel number, type and custom
 * name. No filter is installed, so every channel the module selection lets through is listed.
 */
#include "editors/zvacqchannelselectionmodel.h"

#include "editors/zvacqchannelconfigparamcustomname.h"
#include "editors/zvacqchannelconfigparamnumber.h"
#include "editors/zvacqchannelconfigparamtype.h"

ZvAcqChannelSelectionModel::ZvAcqChannelSelectionModel(QObject *parent)
    : ZvAcqChannelsConfigBaseModel(parent)
{
    addDeviceColumn();
    addParameter(new ZvAcqChannelConfigParamNumber);
    addParameter(new ZvAcqChannelConfigParamType);
    addParameter(new ZvAcqChannelConfigParamCustomName);
}
