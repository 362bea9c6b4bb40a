#pragma once

#include <QList>
#include <QObject>

#include "hlconfig/hlconfigref.h"

#include "hlconfig/hlconfigchannel.h"

class HLConfigChannelsRef;

// An owned, ordered list of channels: what one device contributes to the
// document's channels.
class HLConfigChannelsSource : public QObject, public HLConfigRef
{
    Q_OBJECT
public:
    explicit HLConfigChannelsSource(HLConfig *config, QObject *parent = nullptr);
    ~HLConfigChannelsSource() override;

    const QList<HLConfigChannel *> &channels() const { return m_channels; }
    // Exactly the channels of this source, and those of them that are enabled
    // (both made on first use).
    HLConfigChannelsRef *allChannelsRef();
    HLConfigChannelsRef *enabledChannelsRef();

    virtual QString typeKey() const = 0;
    virtual QString instanceText() const = 0;
    virtual QString displayText() const = 0;
    virtual bool isEnabled() const = 0;

Q_SIGNALS:
    void channelsAppend(const QList<HLConfigChannel *> &channels);
    void channelsRemoved(const QList<HLConfigChannel *> &channels);
    void channelsMoved(const QList<HLConfigChannel *> &channels);
    void enabledStateChanged(bool enabled);
    void displayTextChanged(const QString &text);

public Q_SLOTS:
    // Takes the channel; an index that is negative or past the end appends.
    void addChannel(HLConfigChannel *channel, int index = -1);
    // The channel is deleted once control returns to the event loop, so
    // receivers of channelsRemoved() may still read it.
    void removeChannel(HLConfigChannel *channel);
    void notifyEnabledStateChanged() { Q_EMIT enabledStateChanged(isEnabled()); }
    void notifyDisplayTextChanged() { Q_EMIT displayTextChanged(displayText()); }

private:
    QList<HLConfigChannel *> m_channels;
    HLConfigChannelsRef *m_all = nullptr;
    HLConfigChannelsRef *m_enabled = nullptr;
};
