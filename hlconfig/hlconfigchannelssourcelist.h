#pragma once

#include <QList>
#include <QObject>

class HLConfigChannelsSource;

// The channel sources of the document, one per device in tree order. Not
// owning: each source belongs to its device.
class HLConfigChannelsSourceList : public QObject
{
    Q_OBJECT
public:
    explicit HLConfigChannelsSourceList(const QString &typeKey, QObject *parent = nullptr);

    QString typeKey() const { return m_typeKey; }
    const QList<const HLConfigChannelsSource *> &sources() const { return m_sources; }

    // An index that is negative or past the end appends.
    void addChannelsSrc(const HLConfigChannelsSource *source, int index = -1);
    void removeChannelsSrc(const HLConfigChannelsSource *source);
    // Moves `count` sources starting at `from` so that the first lands at `to`.
    void moveChannelSrc(int from, int to, int count = 1);

Q_SIGNALS:
    void channelsSrcAppend(const HLConfigChannelsSource *source);
    void channelsSrcRemoved(const HLConfigChannelsSource *source);
    void channelsSrcMoved(const QList<const HLConfigChannelsSource *> &sources);

private:
    QString m_typeKey;
    QList<const HLConfigChannelsSource *> m_sources;
};
