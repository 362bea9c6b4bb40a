/*
 * Builds the model behind the "Phase Trigger" table. It first installs a filter that admits only
 * channels that have a phase trigger. It then adds the module column and one parameter object per
 * column: channel number, name, events per revolution, threshold, hysteresis and polarity.
 */
#include "editors/zvacqchannelsconfigphasetriggermodel.h"

#include "editors/zvacqchannelconfigparamname.h"
#include "editors/zvacqchannelconfigparamnumber.h"
#include "editors/zvacqchannelsconfigphasetriggerfilter.h"
#include "editors/zvacqphasetrigconfigparameventsperrev.h"
#include "editors/zvacqphasetrigconfigparampolarity.h"
#include "editors/zvacqphasetrigconfigparamthreshold.h"

ZvAcqChannelsConfigPhaseTriggerModel::ZvAcqChannelsConfigPhaseTriggerModel(QObject *parent)
    : ZvAcqChannelsConfigBaseModel(parent)
{
    addFilter(new ZvAcqChannelsConfigPhaseTriggerFilter);
    addDeviceColumn();
    addParameter(new ZvAcqChannelConfigParamNumber);
    addParameter(new ZvAcqChannelConfigParamName);
    addParameter(new ZvAcqPhaseTrigConfigParamEventsPerRev);
    // One class serves two columns. Its Part argument decides whether the column reads and writes
    // the trigger's threshold or its hysteresis.
    addParameter(new ZvAcqPhaseTrigConfigParamThreshold(ZvAcqPhaseTrigConfigParamThreshold::Value));
    addParameter(new ZvAcqPhaseTrigConfigParamThreshold(ZvAcqPhaseTrigConfigParamThreshold::Hysteresis));
    addParameter(new ZvAcqPhaseTrigConfigParamPolarity);
}
