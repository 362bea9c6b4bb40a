/*
 * Declares the reference to the controller's enabled channels; it holds the controller through a
 * QPointer, which becomes null when the controller is destroyed.
 */
#pragma once

#include <QPointer>

#include "hlconfig/hlconfigchannelsref.h"

class HLConfigChannelsCtl;

// The enabled channels of the channels controller's flat list.
class HLConfigChannelsRefBaseAllEnabled : public HLConfigChannelsRef
{
    Q_OBJECT
public:
    explicit HLConfigChannelsRefBaseAllEnabled(HLConfigChannelsCtl *ctl, QObject *parent = nullptr);

    QList<HLConfigChannel *> channels() const override;
    HLConfigChannelsRef *clone(QObject *parent) const override;

private:
    QPointer<HLConfigChannelsCtl> m_ctl;
};
