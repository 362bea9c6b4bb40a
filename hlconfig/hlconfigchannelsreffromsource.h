/*
 * Declares the source-backed reference; the QPointer to the source lets channels() and clone()
 * notice the source's destruction instead of reading a deleted object.
 */
#pragma once

#include <QPointer>

#include "hlconfig/hlconfigchannelsref.h"
#include "hlconfig/hlconfigchannelssource.h"

// Exactly the channels of one source.
class HLConfigChannelsRefFromSource : public HLConfigChannelsRef
{
    Q_OBJECT
public:
    explicit HLConfigChannelsRefFromSource(HLConfigChannelsSource *source, QObject *parent = nullptr);

    HLConfigChannelsSource *source() const { return m_source; }
    QList<HLConfigChannel *> channels() const override;
    HLConfigChannelsRef *clone(QObject *parent) const override;

private:
    QPointer<HLConfigChannelsSource> m_source;
};
