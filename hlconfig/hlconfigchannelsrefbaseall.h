#pragma once

#include <QPointer>

#include "hlconfig/hlconfigchannelsref.h"

class HLConfigChannelsCtl;

// Every channel of the document's enabled devices: the channels
// controller's flat list.
class HLConfigChannelsRefBaseAll : public HLConfigChannelsRef
{
    Q_OBJECT
public:
    explicit HLConfigChannelsRefBaseAll(HLConfigChannelsCtl *ctl, QObject *parent = nullptr);

    QList<HLConfigChannel *> channels() const override;
    HLConfigChannelsRef *clone(QObject *parent) const override;

private:
    QPointer<HLConfigChannelsCtl> m_ctl;
};
