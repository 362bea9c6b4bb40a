#pragma once

#include <QList>
#include <QObject>

#include "hlconfig/hlconfigref.h"

#include "hlconfig/hlconfigchannel.h"

// An owned, ordered list of channels: what one device contributes to the
// document's channels.
class HLConfigChannelsSource : public QObject, public HLConfigRef
{
    Q_OBJECT
public:
    explicit HLConfigChannelsSource(HLConfig *config, QObject *parent = nullptr);
    ~HLConfigChannelsSource() override;

    const QList<HLConfigChannel *> &channels() const { return m_channels; }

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
    void notifyEnabledStateChanged() { Q_EMIT enabledStateChanged(isEnabled()); }
    void notifyDisplayTextChanged() { Q_EMIT displayTextChanged(displayText()); }

protected:
    QList<HLConfigChannel *> m_channels;
};
