#pragma once

#include <QList>

#include "hlconfig/hlconfigchannelsfilter.h"

// Channels that every filter of the list accepts; an empty list accepts
// all. Takes the filters as children and passes their modified() on.
class HLConfigChannelsFilterAnd : public HLConfigChannelsFilter
{
    Q_OBJECT
public:
    explicit HLConfigChannelsFilterAnd(const QList<HLConfigChannelsFilter *> &filters = {}, QObject *parent = nullptr);

    const QList<HLConfigChannelsFilter *> &filters() const { return m_filters; }
    void addFilter(HLConfigChannelsFilter *filter);

    bool accept(const HLConfigChannel *channel) const override;
    bool watchesEnableState() const override;

private:
    QList<HLConfigChannelsFilter *> m_filters;
};
