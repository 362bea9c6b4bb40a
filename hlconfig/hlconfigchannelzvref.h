#pragma once

#include <QPointer>

#include "hlconfig/hlconfigdevicechannel.h"
#include "hlconfig/hlconfigobject.h"
#include "xwmeas/zvconfigref.h"

class HLConfigChannelsRefDynamicList;
class HLConfigChannelZvRefFilter;
class HLConfigDevice;
class HLConfigDeviceZv;


// A module configuration reference resolved to the channel it points at.
// It watches the channels its filter accepts (its own device's channels for
// a local reference, the document's for one naming another device) and
// takes the first of them. When the matched channel is renumbered (an
// earlier event or measurement group was removed) the reference follows it,
// so that it keeps pointing at the same item.
class HLConfigChannelZvRef : public HLConfigObject
{
    Q_OBJECT
public:
    ~HLConfigChannelZvRef() override;

    XwMeas::ZvConfigRef *configRef() const { return m_ref; }
    HLConfigDevice *ownDevice() const { return m_device; }
    HLConfigDeviceChannel *channel() const { return m_channel; }
    bool isLocal() const;

    // "<Local>" for a reference within its own module; else the matched
    // device's text, or the device identifier while nothing is matched.
    QString deviceText() const;
    virtual QString channelText() const = 0;
    // "<device part>, <channel part>"; empty while the reference is not valid.
    QString fullText() const;

    // Stops following the configuration reference, which is about to go.
    void detach();

Q_SIGNALS:
    void channelDetected(HLConfigDeviceChannel *channel);
    void channelRemoved(HLConfigDeviceChannel *channel);
    void channelParamsChanged(HLConfigDeviceChannel *channel);

protected:
    HLConfigChannelZvRef(HLConfigDeviceZv *owner, XwMeas::ZvConfigRef *ref, QObject *parent);
    // Builds the list with the kind's filter; called by the kind's constructor.
    void start(HLConfigChannelZvRefFilter *filter);
    // Points the configuration reference at the matched channel's new number.
    virtual void followNumber(int num) = 0;
    // The identifier that names `device` from this reference: empty for the
    // own device.
    QString deviceIdFor(const HLConfigDevice *device) const;

    void loadJson(const QJsonObject &obj, XwError &err) override;
    void saveJson(QJsonObject &obj) const override;

private Q_SLOTS:
    void onRefChanged();
    void updateMatch();
    void onChannelNumberChanged(int num);
    void onChannelChanged();

private:
    void chooseBase();

    QPointer<XwMeas::ZvConfigRef> m_ref;
    HLConfigDevice *m_device;
    HLConfigChannelZvRefFilter *m_filter = nullptr;
    HLConfigChannelsRefDynamicList *m_list = nullptr;
    QPointer<HLConfigDeviceChannel> m_channel;
};
