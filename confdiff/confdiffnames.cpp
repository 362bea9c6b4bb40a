/*
 * Names and keys the items of a module configuration for a comparison. Names are for people and
 * add the user's custom name, while keys match the same item on both sides. Measurement references
 * are resolved within the same configuration through target; when that fails, they fall back to
 * the raw device id, channel and number.
 */
#include "confdiff/confdiffnames.h"

#include "confdiff/confdifference.h"
#include "xwmeas/zvacqchannelconfig.h"
#include "xwmeas/zvacqconfig.h"
#include "xwmeas/zvconfig.h"
#include "xwmeas/zvconfigrefevent.h"
#include "xwmeas/zvconfigrefmeas.h"
#include "xwmeas/zvdinchannelconfig.h"
#include "xwmeas/zvdoutchannelconfig.h"
#include "xwmeas/zvdoutchanneltype.h"
#include "xwmeas/zveventconfig.h"
#include "xwmeas/zveventsconfig.h"
#include "xwmeas/zvmeasconfig.h"
#include "xwmeas/zvmeasgroupconfig.h"
#include "xwmeas/zvmeasgrouptype.h"
#include "xwmeas/zvmeastype.h"

using namespace XwMeas;

QString ConfDiffNames::withCustomName(const QString &generic, const QString &customName)
{
    return customName.isEmpty() ? generic : QStringLiteral("%1: %2").arg(generic, customName);
}

QString ConfDiffNames::channel(const ZvAcqChannelConfig *channel)
{
    // Numbers are zero-based in the model but shown from one, so number 1 reads "Channel 2".
    return withCustomName(tr("Channel %1").arg(channel->number() + 1), channel->customName());
}

int ConfDiffNames::groupOccurrence(const ZvMeasGroupConfig *group)
{
    // Counts the groups of the same type that come before this one in its channel's list, so the
    // first of a type gives 0 and the second gives 1.
    int occurrence = 0;
    for (const ZvMeasGroupConfig *other : group->channel()->groups()) {
        if (other == group)
            break;
        if (other->groupType() == group->groupType())
            ++occurrence;
    }
    return occurrence;
}

QString ConfDiffNames::measurement(const ZvMeasConfig *meas)
{
    QString generic = meas->type()->displayName().trimmed();
    // Only a later group of a type is numbered: occurrence 1 adds " (2)", and the first stays
    // plain.
    if (const int occurrence = groupOccurrence(meas->group()); occurrence > 0)
        generic += QStringLiteral(" (%1)").arg(occurrence + 1);
    return withCustomName(generic, meas->customName());
}

QString ConfDiffNames::measurementKey(const ZvMeasConfig *meas)
{
    // The key leaves out the channel and the group's overall position, so removing a group of
    // another type does not change it. E.g. measurement index 0 in the second group of type id T
    // gives "T#1#0".
    return QStringLiteral("%1#%2#%3")
        .arg(meas->group()->groupType()->id())
        .arg(groupOccurrence(meas->group()))
        .arg(meas->index());
}

QString ConfDiffNames::relay(const ZvDoutChannelConfig *relay)
{
    return withCustomName(QStringLiteral("%1 %2").arg(relay->kind()->displayName()).arg(relay->number() + 1),
                          relay->customName());
}

QString ConfDiffNames::input(const ZvDinChannelConfig *input)
{
    return withCustomName(tr("DIN %1").arg(input->number() + 1), input->customName());
}

QString ConfDiffNames::event(const ZvEventConfig *event)
{
    return event->fullName();
}

const ZvMeasConfig *ConfDiffNames::target(const ZvConfigRefMeas *ref, const ZvConfig *config)
{
    // Resolves only references into this same module (no device id), and only when the measurement
    // at that channel and number has a type the reference accepts; otherwise it returns nullptr.
    if (!ref->isValid() || !ref->deviceId().isEmpty() || !config)
        return nullptr;
    const ZvAcqChannelConfig *channel = config->acq()->channel(ref->channel());
    const ZvMeasConfig *meas = channel ? channel->measByNumber(ref->measNum()) : nullptr;
    return meas && ref->matchesType(meas->type()) ? meas : nullptr;
}

QString ConfDiffNames::measurementRef(const ZvConfigRefMeas *ref, const ZvConfig *config)
{
    if (!ref->isValid())
        return tr("not set");
    ConfDifference path;
    if (!ref->deviceId().isEmpty())
        path.where << ref->deviceId();
    if (const ZvMeasConfig *meas = target(ref, config)) {
        path.where << channel(meas->channel()) << measurement(meas);
    } else {
        // An unresolved reference is named by its raw numbers, shown from one.
        path.where << tr("Channel %1").arg(ref->channel() + 1) << tr("measurement %1").arg(ref->measNum() + 1);
    }
    return path.placeText();
}

QString ConfDiffNames::measurementRefKey(const ZvConfigRefMeas *ref, const ZvConfig *config)
{
    if (!ref->isValid())
        return QString();
    // A resolved reference is keyed by its channel number and its measurement's key, so it stays
    // equal across renumbering. Otherwise it is keyed by device id, channel and number.
    if (const ZvMeasConfig *meas = target(ref, config))
        return QStringLiteral("%1/%2").arg(meas->channel()->number()).arg(measurementKey(meas));
    return QStringLiteral("%1/%2/%3").arg(ref->deviceId()).arg(ref->channel()).arg(ref->measNum());
}

QString ConfDiffNames::eventRef(const ZvConfigRefEvent *ref, const ZvConfig *config)
{
    if (!ref->isValid())
        return QString();
    if (ref->deviceId().isEmpty() && config) {
        if (const ZvEventConfig *event = config->events()->event(ref->eventNum()))
            return event->fullName();
    }
    const QString name = tr("Event %1").arg(ref->eventNum() + 1);
    // With a device id, the name becomes "device › Event n", using the same separator as
    // difference places.
    return ref->deviceId().isEmpty() ? name : ConfDifference{{ref->deviceId(), name}, {}, {}, {}, {}}.placeText();
}

QString ConfDiffNames::eventRefKey(const ZvConfigRefEvent *ref)
{
    // Keyed by the raw device id and event number alone, without looking up the event.
    return ref->isValid() ? QStringLiteral("%1/%2").arg(ref->deviceId()).arg(ref->eventNum()) : QString();
}
