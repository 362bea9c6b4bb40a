/*
 * Provides one table column for a relay's control or reset event reference. reference() resolves
 * the relay's event id through its module's reference controller. The column shows that
 * reference's text and marks references whose event is gone. In edit role it hands the selection
 * delegate a Params value saying where the dialog starts. Values coming back from the delegate
 * either bind the reference to the chosen event or unbind it.
 */
#include "editors/zvdoutchannelconfigparamevent.h"

#include <QCoreApplication>

#include "editors/zvchannelfilterdevice.h"
#include "editors/zveventchannelselectiondelegate.h"
#include "hlconfig/hlconfigchannelzvdout.h"
#include "hlconfig/hlconfigchannelzvevent.h"
#include "hlconfig/hlconfigchannelzvrefevent.h"
#include "hlconfig/hlconfigchannelzvrefsctl.h"
#include "hlconfig/hlconfigdevice.h"
#include "hlconfig/hlconfigdevicezv.h"
#include "xwmeas/zvconfigrefevent.h"
#include "xwmeas/zvdoutchannelconfig.h"

ZvDoutChannelConfigParamEvent::ZvDoutChannelConfigParamEvent(Which which, const ZvChannelFilterDevice *mainFilter)
    : m_which(which)
    , m_mainFilter(mainFilter)
{
}

QString ZvDoutChannelConfigParamEvent::name() const
{
    return m_which == ControlEvent ? QCoreApplication::translate("ZvDoutChannelsConfigModel", "Control Event")
                                   : QCoreApplication::translate("ZvDoutChannelsConfigModel", "Reset Event");
}

QAbstractItemDelegate *ZvDoutChannelConfigParamEvent::createDelegate(QObject *parent) const
{
    return new ZvEventChannelSelectionDelegate(parent);
}

HLConfigChannelZvRefEvent *ZvDoutChannelConfigParamEvent::reference(HLConfigChannel *channel) const
{
    // qobject_cast gives null for rows that are not relays. A module without a zv object or
    // reference controller also yields null, so every caller must handle a null reference.
    const auto *relay = qobject_cast<HLConfigChannelZvDout *>(channel);
    const HLConfigDeviceZv *zv = relay ? relay->device()->zvObject() : nullptr;
    if (!zv || !zv->refsCtl())
        return nullptr;
    const XwMeas::ZvDoutChannelConfig *config = relay->doutConfig();
    // Which id is looked up depends on the column. The result is null if refFor's reference is not
    // an event reference.
    return qobject_cast<HLConfigChannelZvRefEvent *>(
        zv->refsCtl()->refFor(m_which == ControlEvent ? config->controlEvent() : config->resetEvent()));
}

bool ZvDoutChannelConfigParamEvent::isValid(HLConfigChannel *channel) const
{
    // Bound, but to an event that matches nothing any more.
    const HLConfigChannelZvRefEvent *ref = reference(channel);
    // A null reference, a missing event ref, or an event ref that is itself invalid all count as
    // valid. Only a valid event ref whose channel is null is flagged.
    return !ref || !ref->eventRef() || !ref->eventRef()->isValid() || ref->channel();
}

QString ZvDoutChannelConfigParamEvent::toolTip(HLConfigChannel *channel) const
{
    if (isValid(channel))
        return QString();
    // reference() is not null here, because isValid returns true for a null reference.
    return QCoreApplication::translate("ZvDoutChannelsConfigModel",
                                       "The event %1 no longer exists: choose another event or reset the choice.")
        .arg(reference(channel)->fullText());
}

QVariant ZvDoutChannelConfigParamEvent::displayData(HLConfigChannel *channel, int role) const
{
    HLConfigChannelZvRefEvent *ref = reference(channel);
    // Non-relay rows and unresolved references show nothing in any role.
    if (!ref)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return ref->fullText();
    case Qt::BackgroundRole:
        return validityBackground(channel);
    // The edit value is not text but a Params bundle that the delegate reads to set up the dialog;
    // resetAllowed lets the dialog clear the binding.
    case Qt::EditRole: {
        auto *relay = static_cast<HLConfigChannelZvDout *>(channel);
        ZvEventChannelSelectionDelegate::Params params;
        params.resetAllowed = true;
        params.config = relay->config();
        params.current = ref->eventChannel();
        params.localDevice = relay->device();
        // The QPointer is null once the filter object is gone, and then the dialog is given no
        // filter module.
        params.filterDevice = m_mainFilter ? m_mainFilter->device() : nullptr;
        return QVariant::fromValue(params);
    }
    default:
        return QVariant();
    }
}

bool ZvDoutChannelConfigParamEvent::setEditData(HLConfigChannel *channel, const QVariant &value, int role)
{
    HLConfigChannelZvRefEvent *ref = reference(channel);
    // Only values carrying the delegate's Params type are accepted; any other value leaves the
    // reference unchanged.
    if (role != Qt::EditRole || !ref || value.userType() != qMetaTypeId<ZvEventChannelSelectionDelegate::Params>())
        return false;
    const auto params = value.value<ZvEventChannelSelectionDelegate::Params>();
    // A chosen event is bound, and bindTo's result is returned. No event means the choice was
    // reset, so the reference is unbound and the write reports success.
    if (params.current)
        return ref->bindTo(params.current);
    ref->unbind();
    return true;
}
