/*
 * Implements the "Type" combo box column, offering every type of ZvAcqChannelTypes::list() keyed
 * by its id. The box is locked while the channel's own switch is off. Before a change,
 * changeQuestion counts the event measurement conditions bound to measurements the new type cannot
 * keep. A question is produced only when there is at least one.
 */
#include "editors/zvacqchannelconfigparamtype.h"

#include <QCoreApplication>

#include "editors/zvacqchannelrecord.h"
#include "hlconfig/hlconfigboundrefs.h"
#include "hlconfig/hlconfigchannelzvmeas.h"
#include "hlconfig/hlconfigdevice.h"
#include "xwmeas/zvacqchanneltype.h"
#include "xwmeas/zvmeasconfig.h"
#include "xwmeas/zvmeasgroupconfig.h"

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
    // Every row gets the same full list of types.
    Q_UNUSED(record)
    QList<Item> result;
    for (const ZvAcqChannelType *type : ZvAcqChannelTypes::list())
        result.append({type->displayName(), type->id()});
    return result;
}

QString ZvAcqChannelConfigParamType::currentText(HLConfigChannel *record) const
{
    const XwMeas::ZvAcqChannelConfig *acq = ZvAcqChannelRecord::config(record);
    // A row that is not an acquisition channel, or has no type, shows empty text.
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
    // The value is looked up as a type id. An unknown id or a row that is not an acquisition
    // channel leaves the configuration untouched. Choosing the current type again still calls
    // setType.
    const ZvAcqChannelType *type = XwMeas::enumById(ZvAcqChannelTypes::list(), value.toString());
    if (!acq || !type)
        return false;
    acq->setType(type);
    return true;
}

QString ZvAcqChannelConfigParamType::changeQuestion(HLConfigChannel *record, const QVariant &value) const
{
    HLConfigChannelZvAcq *acq = ZvAcqChannelRecord::channel(record);
    const ZvAcqChannelType *type = XwMeas::enumById(ZvAcqChannelTypes::list(), chosenValue(value).toString());
    // An empty string means there is nothing to ask: the row is not an acquisition channel, the id
    // is unknown, or the type would not change.
    if (!acq || !type || type == acq->acqConfig()->type())
        return QString();
    // The group types the new type allows for this module decide which measurement channels stay.
    // Each measurement channel whose group type is not in that list is collected as removed.
    const QList<const XwMeas::ZvMeasGroupType *> kept = type->allowedGroupTypes(acq->acqConfig()->moduleInfo());
    QSet<const HLConfigChannel *> removed;
    for (HLConfigChannelZvMeas *meas : acq->measChannels()) {
        if (!kept.contains(meas->measConfig()->group()->groupType()))
            removed.insert(meas);
    }
    // The references bound to the removed channels are gathered across the whole device
    // configuration. When there are none, there is no question.
    const HLConfigBoundRefs bound(acq->device()->config(), removed);
    if (bound.isEmpty())
        return QString();
    // %n takes the count of bound references, so 2 gives "2 measurement condition(s)". %1 is the
    // channel's display name and %2 the new type's display name.
    return QCoreApplication::translate("ZvAcqChannelConfigParamType",
                                       "Change the type of %1 to %2?\n\n%n measurement condition(s) of the events "
                                       "refer to measurements this type does not have and will lose the reference.",
                                       nullptr, bound.count())
        .arg(acq->displayName(), type->displayName());
}
