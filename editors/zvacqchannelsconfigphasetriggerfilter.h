#pragma once

#include <QHash>

#include "hlconfig/hlconfigchannelsfilter.h"

// Acquisition channels that have a phase trigger now (channels of the phase
// trigger type). A channel's type changes with an edit, an undo or a
// configuration read from its module, so the filter follows every channel
// it has been asked about and reports modified() when one of them gains or
// loses its phase trigger; other changes of a channel cost a look-up.
// Channels never asked about (those other filters keep out) are not
// followed: they are judged afresh when they come into question.
class ZvAcqChannelsConfigPhaseTriggerFilter : public HLConfigChannelsFilter
{
    Q_OBJECT
public:
    explicit ZvAcqChannelsConfigPhaseTriggerFilter(QObject *parent = nullptr);

    bool accept(const HLConfigChannel *channel) const override;

private Q_SLOTS:
    void onChannelModified();

private:
    void follow(const HLConfigChannel *channel, bool hasPhaseTrig) const;

    // Whether each followed channel had a phase trigger when last looked at.
    mutable QHash<const QObject *, bool> m_followed;
};
