#include "editors/zvacqchannelconfigparamtype.h"

#include <QCoreApplication>

#include "editors/zvacqchannelrecord.h"
#include "xwmeas/zvacqchanneltype.h"

using XwMeas::ZvAcqChannelType;
using XwMeas::ZvAcqChannelTypes;

QString ZvAcqChannelConfigParamType::name() const
{
    return QCoreApplication::translate("HLChannelsModel", "Type");
}

bool ZvAcqChannelConfigParamType::isReadOnly(HLConfigChannel *record) const
{
    return !ZvAcqChannelRecord::isOwnEnabled(record);
}

QList<ZvAcqChannelConfigParamType::Item> ZvAcqChannelConfigParamType::items(HLConfigChannel *record) const
{
    Q_UNUSED(record)
    QList<Item> result;
    for (const ZvAcqChannelType *type : ZvAcqChannelTypes::list())
        result.append({type->displayName(), type->id()});
    return result;
}

QString ZvAcqChannelConfigParamType::currentText(HLConfigChannel *record) const
{
    const XwMeas::ZvAcqChannelConfig *acq = ZvAcqChannelRecord::config(record);
    return acq && acq->type() ? acq->type()->displayName() : QString();
}

QVariant ZvAcqChannelConfigParamType::currentValue(HLConfigChannel *record) const
{
    const XwMeas::ZvAcqChannelConfig *acq = ZvAcqChannelRecord::config(record);
    return acq && acq->type() ? QVariant(acq->type()->id()) : QVariant();
}

bool ZvAcqChannelConfigParamType::setCurrent(HLConfigChannel *record, const QVariant &value)
{
    XwMeas::ZvAcqChannelConfig *acq = ZvAcqChannelRecord::config(record);
    const ZvAcqChannelType *type = XwMeas::enumById(ZvAcqChannelTypes::list(), value.toString());
    if (!acq || !type)
        return false;
    acq->setType(type);
    return true;
}
