#pragma once

#include <QPointer>
#include <QSet>

#include "hlconfig/hlconfigchannelsref.h"

class HLConfigChannelsFilter;

// The channels of another reference that every filter accepts, in that
// reference's order. Kept current as the underlying reference changes and
// whenever a filter reports modified(); each change of the underlying
// reference and each re-evaluation is reported as one batch per signal.
class HLConfigChannelsRefDynamicList : public HLConfigChannelsRef
{
    Q_OBJECT
public:
    // Filters without a parent become children of the list; others stay
    // with their owners and may be shared between lists.
    HLConfigChannelsRefDynamicList(HLConfigChannelsRef *base, const QList<HLConfigChannelsFilter *> &filters,
                                   QObject *parent = nullptr);
    ~HLConfigChannelsRefDynamicList() override;

    HLConfigChannelsRef *baseRef() const { return m_base; }
    // Switches to another underlying reference and re-evaluates.
    void setBaseRef(HLConfigChannelsRef *base);
    const QList<HLConfigChannelsFilter *> &filters() const { return m_filters; }
    void addFilter(HLConfigChannelsFilter *filter);

    QList<HLConfigChannel *> channels() const override { return m_channels; }
    bool contains(const HLConfigChannel *channel) const { return m_set.contains(channel); }
    HLConfigChannelsRef *clone(QObject *parent) const override;

public Q_SLOTS:
    // Looks at every channel of the underlying reference again.
    void reevaluate();

private Q_SLOTS:
    void onBaseAppend(const QList<HLConfigChannel *> &channels);
    void onBaseRemoved(const QList<HLConfigChannel *> &channels);
    void onBaseMoved(const QList<HLConfigChannel *> &channels);
    void onChannelStateChanged();

private:
    bool accepts(const HLConfigChannel *channel) const;
    bool watchesEnableState() const;
    void watch(const QList<HLConfigChannel *> &channels);
    void unwatch(const QList<HLConfigChannel *> &channels);
    // Puts m_channels into the underlying order of the members of m_set.
    void reorder();
    static bool endsWith(const QList<HLConfigChannel *> &all, const QList<HLConfigChannel *> &tail);

    QPointer<HLConfigChannelsRef> m_base;
    QList<HLConfigChannelsFilter *> m_filters;
    QList<HLConfigChannel *> m_channels;
    QSet<const HLConfigChannel *> m_set;
    bool m_watching = false;
};
