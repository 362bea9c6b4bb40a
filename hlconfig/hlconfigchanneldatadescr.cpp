/*
 * Turns change notices into signals. Range and unit changes also raise valueParamsChanged, so
 * listeners of the general signal need not follow each specific one.
 */
#include "hlconfig/hlconfigchanneldatadescr.h"

HLConfigChannelDataDescr::HLConfigChannelDataDescr(HLConfig *config, QObject *parent)
    : QObject(parent)
    , HLConfigRef(config)
{
}

void HLConfigChannelDataDescr::notifyValueRangeChange()
{
    Q_EMIT valueRangeChanged();
    Q_EMIT valueParamsChanged();
}

void HLConfigChannelDataDescr::notifyValueUnitChange()
{
    Q_EMIT valueUnitChanged(valueUnit());
    Q_EMIT valueParamsChanged();
}

void HLConfigChannelDataDescr::notifyDxChange()
{
    Q_EMIT dxChanged();
}
