/*
 * Lays out the Setpoints table from left to right in the order the columns are added. The order is
 * the device column, the channel number, the measurement number, the measurement's name, then the
 * Alert and Danger setpoints.
 */
#include "editors/zvmeasconfigsetpointsmodel.h"

#include "editors/zvmeasconfigparammeasname.h"
#include "editors/zvmeasconfigparamnumber.h"
#include "editors/zvmeasconfigparamsetpoint.h"
#include "xwmeas/zvsetpointconfig.h"

ZvMeasConfigSetpointsModel::ZvMeasConfigSetpointsModel(QObject *parent)
    : ZvMeasConfigBaseModel(parent)
{
    addDeviceColumn();
    addParameter(new ZvMeasConfigParamNumber(ZvMeasConfigParamNumber::ChannelNumber));
    addParameter(new ZvMeasConfigParamNumber(ZvMeasConfigParamNumber::MeasNumber));
    addParameter(new ZvMeasConfigParamMeasName);
    addParameter(new ZvMeasConfigParamSetpoint(XwMeas::ZvSetpointConfig::Alert));
    addParameter(new ZvMeasConfigParamSetpoint(XwMeas::ZvSetpointConfig::Danger));
}
