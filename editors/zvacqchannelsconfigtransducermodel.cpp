/*
 * Builds the model behind the "Transducer" table: the module column, then one parameter object per
 * sensor setting. Unlike the phase-trigger model it installs no filter of its own, so channels are
 * not dropped by type here.
 */
#include "editors/zvacqchannelsconfigtransducermodel.h"

#include "editors/zvacqchannelconfigparamname.h"
#include "editors/zvacqchannelconfigparamnumber.h"
#include "editors/zvacqsensorconfigparamcontype.h"
#include "editors/zvacqsensorconfigparamdccheck.h"
#include "editors/zvacqsensorconfigparammeasrange.h"
#include "editors/zvacqsensorconfigparamoffset.h"
#include "editors/zvacqsensorconfigparamscalefactor.h"
#include "editors/zvacqsensorconfigparamvalidrange.h"

ZvAcqChannelsConfigTransducerModel::ZvAcqChannelsConfigTransducerModel(QObject *parent)
    : ZvAcqChannelsConfigBaseModel(parent)
{
    addDeviceColumn();
    addParameter(new ZvAcqChannelConfigParamNumber);
    addParameter(new ZvAcqChannelConfigParamName);
    addParameter(new ZvAcqSensorConfigParamConType);
    // A range class takes Min or Max, so one class fills two neighbouring columns. The two circuit
    // checks and the measuring range below are split the same way.
    addParameter(new ZvAcqSensorConfigParamValidRange(ZvAcqSensorConfigParamValidRange::Min));
    addParameter(new ZvAcqSensorConfigParamValidRange(ZvAcqSensorConfigParamValidRange::Max));
    addParameter(new ZvAcqSensorConfigParamDcCheck(ZvAcqSensorConfigParamDcCheck::Short));
    addParameter(new ZvAcqSensorConfigParamDcCheck(ZvAcqSensorConfigParamDcCheck::Open));
    addParameter(new ZvAcqSensorConfigParamScaleFactor);
    addParameter(new ZvAcqSensorConfigParamOffset);
    addParameter(new ZvAcqSensorConfigParamMeasRange(ZvAcqSensorConfigParamMeasRange::Min));
    addParameter(new ZvAcqSensorConfigParamMeasRange(ZvAcqSensorConfigParamMeasRange::Max));
}
