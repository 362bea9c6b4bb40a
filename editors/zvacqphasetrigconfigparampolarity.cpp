/*
 * Offers the trigger polarities as a combo box. Items come from the fixed list of polarities, each
 * shown by its display name and stored by its id. The cell is enabled only when the channel has a
 * phase trigger, and read-only when ZvAcqChannelRecord::isOwnEnabled() is false.
 */
#include "editors/zvacqphasetrigconfigparampolarity.h"

#include <QCoreApplication>

#include "editors/zvacqchannelrecord.h"
#include "xwmeas/zvacqchannelphasetrigpolarity.h"

using XwMeas::ZvAcqChannelPhaseTrigPolarities;
using XwMeas::ZvAcqChannelPhaseTrigPolarity;

QString ZvAcqPhaseTrigConfigParamPolarity::name() const
{
    return QCoreApplication::translate("ZvAcqChannelsConfigPhaseTriggerModel", "Polarity");
}

bool ZvAcqPhaseTrigConfigParamPolarity::isEnabled(HLConfigChannel *record) const
{
    return ZvAcqChannelRecord::phaseTrig(record) != nullptr;
}

bool ZvAcqPhaseTrigConfigParamPolarity::isReadOnly(HLConfigChannel *record) const
{
    return !ZvAcqChannelRecord::isOwnEnabled(record);
}

QList<ZvAcqPhaseTrigConfigParamPolarity::Item> ZvAcqPhaseTrigConfigParamPolarity::items(HLConfigChannel *record) const
{
    Q_UNUSED(record)
    QList<Item> result;
    // The choices are the same for every record, so the record is not used.
    for (const ZvAcqChannelPhaseTrigPolarity *polarity : ZvAcqChannelPhaseTrigPolarities::list())
        result.append({polarity->displayName(), polarity->id()});
    return result;
}

QString ZvAcqPhaseTrigConfigParamPolarity::currentText(HLConfigChannel *record) const
{
    const XwMeas::ZvAcqChannelPhaseTrigConfig *trigger = ZvAcqChannelRecord::phaseTrig(record);
    // Without a trigger, or with a trigger whose polarity is unset, the cell shows empty text.
    return trigger && trigger->polarity() ? trigger->polarity()->displayName() : QString();
}

QVariant ZvAcqPhaseTrigConfigParamPolarity::currentValue(HLConfigChannel *record) const
{
    const XwMeas::ZvAcqChannelPhaseTrigConfig *trigger = ZvAcqChannelRecord::phaseTrig(record);
    // An invalid QVariant stands for "no current choice", matching the empty text above.
    return trigger && trigger->polarity() ? QVariant(trigger->polarity()->id()) : QVariant();
}

bool ZvAcqPhaseTrigConfigParamPolarity::setCurrent(HLConfigChannel *record, const QVariant &value)
{
    XwMeas::ZvAcqChannelPhaseTrigConfig *trigger = ZvAcqChannelRecord::phaseTrig(record);
    // The id is looked up in the same list that items() offers, so only an offered id matches.
    const ZvAcqChannelPhaseTrigPolarity *polarity =
        XwMeas::enumById(ZvAcqChannelPhaseTrigPolarities::list(), value.toString());
    // An unknown id, or a channel without a trigger, returns false and changes nothing.
    if (!trigger || !polarity)
        return false;
    trigger->setPolarity(polarity);
    return true;
}
