#pragma once

#include <QPointer>
#include <QSet>

#include "hlconfig/hlconfigdevicechannel.h"
#include "hlconfig/hlconfigobject.h"
#include "xwmeas/zvconfigref.h"

class HLConfigChannelZvRefFilter;
class HLConfigDevice;
class HLConfigDeviceZv;

// A module configuration reference resolved to the channel it points at:
// the first channel its filter accepts among its own device's channels (a
// local reference) or the document's (one naming another device). Its
// references controller tells it which channels come and go; a document
// holds thousands of references, so they share that watch instead of each
// keeping a list of its own. When the matched channel is renumbered (an
// earlier event or measurement group was removed) the reference follows it,
// so that it keeps pointing at the same item.
class HLConfigChannelZvRef : public HLConfigObject
{
    Q_OBJECT
public:
    XwMeas::ZvConfigRef *configRef() const { return m_ref; }
    HLConfigDevice *ownDevice() const { return m_device; }
    HLConfigDeviceChannel *channel() const { return m_channel; }
    // Names no other device (cached: the hot paths ask it of every reference).
    bool isLocal() const { return m_local; }
    // Whether `channel` is the one the reference points at.
    bool accepts(const HLConfigChannel *channel) const;
    // A filter with the reference's rule, for channel lists.
    virtual HLConfigChannelZvRefFilter *createFilter(QObject *parent = nullptr) const = 0;
    // Where the reference looks: its own device's channels, or the document's.
    QList<HLConfigChannel *> candidates() const;

    // "<Local>" for a reference within its own module; else the matched
    // device's text, or the device identifier while nothing is matched.
    QString deviceText() const;
    virtual QString channelText() const = 0;
    // "<device part>, <channel part>"; empty while the reference is not valid.
    QString fullText() const;

    // Takes the first accepted channel of `channels` while none is matched.
    void offer(const QList<HLConfigChannel *> &channels);
    // Takes the first accepted channel among the candidates, other than
    // `excluded`, while none is matched.
    void lookForChannel(const QSet<const HLConfigChannel *> &excluded = {});
    // Lets go of the matched channel when it is among `channels`, then
    // looks for another.
    void withdraw(const QSet<const HLConfigChannel *> &channels);
    // Stops following the configuration reference, which is about to go.
    void detach();

Q_SIGNALS:
    // The reference started or stopped naming another device.
    void localityChanged(bool local);
    void channelDetected(HLConfigDeviceChannel *channel);
    void channelRemoved(HLConfigDeviceChannel *channel);
    void channelParamsChanged(HLConfigDeviceChannel *channel);

protected:
    HLConfigChannelZvRef(HLConfigDeviceZv *owner, XwMeas::ZvConfigRef *ref, QObject *parent);
    // Looks for the channel; called by the kind's constructor.
    void start();
    virtual bool acceptTarget(const HLConfigDeviceChannel *channel) const = 0;
    // The first of the own device's channels, in source order, that the
    // kind's numbers name, other than `excluded`: found among the channels
    // of the kind alone, without a look at every channel of the device.
    virtual HLConfigDeviceChannel *ownTarget(const QSet<const HLConfigChannel *> &excluded) const = 0;
    // Points the configuration reference at the matched channel's new number.
    virtual void followNumber(int num) = 0;
    // The identifier that names `device` from this reference: empty for the
    // own device.
    QString deviceIdFor(const HLConfigDevice *device) const;

    void loadJson(const QJsonObject &obj, XwError &err) override;
    void saveJson(QJsonObject &obj) const override;

private Q_SLOTS:
    void onRefChanged();
    void onChannelNumberChanged(int num);
    void onChannelChanged();

private:
    void match(HLConfigDeviceChannel *channel);
    void unmatch();

    QPointer<XwMeas::ZvConfigRef> m_ref;
    HLConfigDevice *m_device;
    QPointer<HLConfigDeviceChannel> m_channel;
    bool m_local = true;
};
