#pragma once

#include <QList>

#include "hlconfig/hlconfigobject.h"

class HLConfigChannel;

// A live list of channels. Changes are announced in batches: one signal
// carries every channel that entered, left or moved in one step.
class HLConfigChannelsRef : public HLConfigObject
{
    Q_OBJECT
public:
    explicit HLConfigChannelsRef(HLConfig *config, QObject *parent = nullptr);

    virtual QList<HLConfigChannel *> channels() const = 0;
    // A reference to the same channels, owned by `parent`.
    virtual HLConfigChannelsRef *clone(QObject *parent) const = 0;

Q_SIGNALS:
    void channelsAppend(const QList<HLConfigChannel *> &channels);
    void channelsRemoved(const QList<HLConfigChannel *> &channels);
    void channelsMoved(const QList<HLConfigChannel *> &channels);

protected:
    // Nothing of a reference is stored.
    void loadJson(const QJsonObject &obj, XwError &err) override;
    void saveJson(QJsonObject &obj) const override;
};
