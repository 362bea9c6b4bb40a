#pragma once

#include <QList>
#include <QSet>

class HLConfig;
class HLConfigChannel;
class HLConfigChannelZvRef;
class HLDeviceConfigEdit;

// The references of every module of a document that are bound to one of
// some channels: what an editor must unbind before it removes an event or
// a measurement. A reference left bound to a removed item would, after a
// save and a reload, silently point at whichever item then has its number.
class HLConfigBoundRefs
{
public:
    HLConfigBoundRefs(const HLConfig *config, const QSet<const HLConfigChannel *> &channels);

    const QList<HLConfigChannelZvRef *> &refs() const { return m_refs; }
    int count() const { return int(m_refs.size()); }
    bool isEmpty() const { return m_refs.isEmpty(); }

    // Lets `edit` watch each reference's module, so the unbinding is part of
    // the edit's one modification.
    void watchOwners(HLDeviceConfigEdit &edit) const;
    void unbindAll() const;

private:
    QList<HLConfigChannelZvRef *> m_refs;
};
