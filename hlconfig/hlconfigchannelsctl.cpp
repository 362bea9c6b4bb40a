/*
 * Maintains the flat channel list as consecutive blocks, one for each enabled source, laid out in
 * the order of m_sources, which mirrors the device source list. m_blockSize records which sources
 * have a block and how long it is. Signals from the source list and from each source insert,
 * remove, refresh or reorder blocks, and these changes are passed on as channel signals, plus
 * enabled-channel signals for the enabled subset. m_enabled is patched in place when a block
 * changes at either end; otherwise it is marked dirty and rebuilt on the next read.
 */
#include "hlconfig/hlconfigchannelsctl.h"

#include "hlconfig/hlchanneldatatype.h"
#include "hlconfig/hlconfig.h"
#include "hlconfig/hlconfigchannel.h"
#include "hlconfig/hlconfigchanneldirection.h"
#include "hlconfig/hlconfigchannelsrefbaseall.h"
#include "hlconfig/hlconfigchannelsrefbaseallenabled.h"
#include "hlconfig/hlconfigchannelsrefdirtype.h"
#include "hlconfig/hlconfigchannelssource.h"
#include "hlconfig/hlconfigchannelssourcelist.h"
#include "hlconfig/hlconfigdevicesctl.h"

HLConfigChannelsCtl::HLConfigChannelsCtl(HLConfig *config, QObject *parent)
    : QObject(parent)
    , HLConfigRef(config)
{
}

HLConfigChannelsCtl::~HLConfigChannelsCtl() = default;

void HLConfigChannelsCtl::attach(HLConfig *config)
{
    // A second attach is a no-op, because the references already exist.
    if (m_all)
        return;
    m_all = new HLConfigChannelsRefBaseAll(this, this);
    m_allEnabled = new HLConfigChannelsRefBaseAllEnabled(this, this);
    m_inAnalog = new HLConfigChannelsRefDirType(m_allEnabled, HLConfigChannelDirection::input(),
                                                HLChannelDataType::analog(), this);
    m_outAnalog = new HLConfigChannelsRefDirType(m_allEnabled, HLConfigChannelDirection::output(),
                                                 HLChannelDataType::analog(), this);
    m_inDiscrete = new HLConfigChannelsRefDirType(m_allEnabled, HLConfigChannelDirection::input(),
                                                  HLChannelDataType::discrete(), this);
    m_outDiscrete = new HLConfigChannelsRefDirType(m_allEnabled, HLConfigChannelDirection::output(),
                                                   HLChannelDataType::discrete(), this);

    HLConfigDevicesCtl *devices = config ? config->devicesCtl() : nullptr;
    // Without a device module, the references exist but the list stays empty.
    if (!devices)
        return;
    m_sourceList = devices->channelsSourceList();
    connect(m_sourceList, &HLConfigChannelsSourceList::channelsSrcAppend, this, &HLConfigChannelsCtl::onSrcAppend);
    connect(m_sourceList, &HLConfigChannelsSourceList::channelsSrcRemoved, this, &HLConfigChannelsCtl::onSrcRemoved);
    connect(m_sourceList, &HLConfigChannelsSourceList::channelsSrcMoved, this, &HLConfigChannelsCtl::onSrcMoved);
    // Sources listed before attach are replayed as if they had just been appended.
    for (const HLConfigChannelsSource *source : m_sourceList->sources())
        onSrcAppend(source);
}

QList<HLConfigChannel *> HLConfigChannelsCtl::enabledChannels() const
{
    if (m_enabledDirty) {
        m_enabled = enabledOf(m_channels);
        m_enabledDirty = false;
    }
    return m_enabled;
}

QList<HLConfigChannel *> HLConfigChannelsCtl::enabledOf(const QList<HLConfigChannel *> &channels)
{
    QList<HLConfigChannel *> result;
    for (HLConfigChannel *channel : channels) {
        if (channel->enabledState())
            result.append(channel);
    }
    return result;
}

const HLConfigChannelsSource *HLConfigChannelsCtl::senderSource() const
{
    const auto *source = qobject_cast<const HLConfigChannelsSource *>(sender());
    // sender() is null for a direct call. Such calls, and signals from untracked objects, yield
    // null, and the slots then do nothing.
    return m_known.contains(source) ? source : nullptr;
}

int HLConfigChannelsCtl::blockStart(const HLConfigChannelsSource *source) const
{
    // The last source's block ends the list: the common case of a load.
    if (!m_sources.isEmpty() && m_sources.last() == source)
        return int(m_channels.size()) - m_blockSize.value(source, 0);
    int start = 0;
    for (const HLConfigChannelsSource *s : m_sources) {
        if (s == source)
            break;
        // Sources without a block add 0; with A of 3, a disabled B and then C, C starts at 3.
        start += m_blockSize.value(s, 0);
    }
    return start;
}

void HLConfigChannelsCtl::watch(const QList<HLConfigChannel *> &channels)
{
    for (HLConfigChannel *channel : channels)
        connect(channel, &HLConfigChannel::enableStateChanged, this, &HLConfigChannelsCtl::onChEnableStateChanged,
                Qt::UniqueConnection);
}

void HLConfigChannelsCtl::unwatch(const QList<HLConfigChannel *> &channels)
{
    for (HLConfigChannel *channel : channels)
        disconnect(channel, &HLConfigChannel::enableStateChanged, this, &HLConfigChannelsCtl::onChEnableStateChanged);
}

void HLConfigChannelsCtl::insertBlock(const HLConfigChannelsSource *source)
{
    // A source already present, such as one enabled twice, adds nothing.
    if (m_blockSize.contains(source))
        return;
    const int start = blockStart(source);
    const QList<HLConfigChannel *> channels = source->channels();
    const QList<HLConfigChannel *> enabled = enabledOf(channels);
    // A block added at the end adds its enabled channels at the end.
    if (!m_enabledDirty && start == m_channels.size())
        m_enabled += enabled;
    else
        m_enabledDirty = true;
    m_channels.insert(start, channels.size(), nullptr);
    std::copy(channels.cbegin(), channels.cend(), m_channels.begin() + start);
    // Recorded even when empty, so the source counts as present and its later channel appends are
    // followed.
    m_blockSize.insert(source, int(channels.size()));
    watch(channels);
    if (channels.isEmpty())
        return;
    Q_EMIT channelsAppend(channels);
    if (!enabled.isEmpty())
        Q_EMIT enabledChannelsAppend(enabled);
}

void HLConfigChannelsCtl::removeBlock(const HLConfigChannelsSource *source)
{
    if (!m_blockSize.contains(source))
        return;
    const int start = blockStart(source);
    // take() drops the block record, so blockStart must be computed before it.
    const int size = m_blockSize.take(source);
    const QList<HLConfigChannel *> channels = m_channels.mid(start, size);
    const QList<HLConfigChannel *> enabled = enabledOf(channels);
    // The first or the last block holds the first or the last enabled
    // channels: the common cases of clearing and of undoing an addition.
    if (!m_enabledDirty && start == 0)
        m_enabled.remove(0, enabled.size());
    else if (!m_enabledDirty && start + size == m_channels.size())
        m_enabled.resize(m_enabled.size() - enabled.size());
    else
        m_enabledDirty = true;
    m_channels.remove(start, size);
    unwatch(channels);
    if (channels.isEmpty())
        return;
    Q_EMIT channelsRemoved(channels);
    if (!enabled.isEmpty())
        Q_EMIT enabledChannelsRemoved(enabled);
}

void HLConfigChannelsCtl::refreshBlock(const HLConfigChannelsSource *source)
{
    const int start = blockStart(source);
    // Callers check m_blockSize first; an unknown source would read as size 0.
    const int size = m_blockSize.value(source);
    // The source has already changed its channels, so the old block length comes from m_blockSize,
    // not from the source.
    const QList<HLConfigChannel *> channels = source->channels();
    m_channels.remove(start, size);
    m_channels.insert(start, channels.size(), nullptr);
    std::copy(channels.cbegin(), channels.cend(), m_channels.begin() + start);
    m_blockSize.insert(source, int(channels.size()));
    // Always marked dirty, since the changed channels may sit anywhere in the enabled list.
    m_enabledDirty = true;
}

void HLConfigChannelsCtl::onSrcAppend(const HLConfigChannelsSource *source)
{
    if (!source || m_known.contains(source) || !m_sourceList)
        return;
    // Mirror the list's order; the source is already in it, usually last.
    const QList<const HLConfigChannelsSource *> &all = m_sourceList->sources();
    const qsizetype at = !all.isEmpty() && all.last() == source ? all.size() - 1 : all.indexOf(source);
    // m_sources holds only known sources, so a list index can exceed its size, and a source absent
    // from the list gives −1; both go to the end. Example: index 3 with 2 known sources gives 2.
    m_sources.insert(at < 0 || at > m_sources.size() ? m_sources.size() : at, source);
    m_known.insert(source);
    connect(source, &HLConfigChannelsSource::channelsAppend, this, &HLConfigChannelsCtl::onChsAppend);
    connect(source, &HLConfigChannelsSource::channelsRemoved, this, &HLConfigChannelsCtl::onChsRemoved);
    connect(source, &HLConfigChannelsSource::channelsMoved, this, &HLConfigChannelsCtl::onChsMoved);
    // Connected even while the source is disabled, so enabling it later inserts the block.
    connect(source, &HLConfigChannelsSource::enabledStateChanged, this, &HLConfigChannelsCtl::onSrcEnableStateChanged);
    if (source->isEnabled())
        insertBlock(source);
}

void HLConfigChannelsCtl::onSrcRemoved(const HLConfigChannelsSource *source)
{
    if (!m_known.contains(source))
        return;
    // Disconnected first so that no signal from the leaving source reaches the slots during
    // removal. removeBlock runs before removeOne because blockStart walks m_sources.
    disconnect(source, nullptr, this, nullptr);
    removeBlock(source);
    m_sources.removeOne(source);
    m_known.remove(source);
}

void HLConfigChannelsCtl::onSrcMoved(QList<const HLConfigChannelsSource *> srcList)
{
    if (!m_sourceList)
        return;
    QList<const HLConfigChannelsSource *> order;
    for (const HLConfigChannelsSource *s : m_sourceList->sources()) {
        if (m_known.contains(s))
            order.append(s);
    }
    // Only the relative order of known sources matters; if it is unchanged, nothing is rebuilt or
    // reported.
    if (order == m_sources)
        return;
    m_sources = order;
    QList<HLConfigChannel *> flat;
    flat.reserve(m_channels.size());
    for (const HLConfigChannelsSource *s : std::as_const(m_sources)) {
        if (m_blockSize.contains(s))
            flat += s->channels();
    }
    m_channels = flat;
    m_enabledDirty = true;
    QList<HLConfigChannel *> moved;
    // Only the channels of moved sources that have a block are reported.
    for (const HLConfigChannelsSource *s : srcList) {
        if (m_blockSize.contains(s))
            moved += s->channels();
    }
    if (moved.isEmpty())
        return;
    Q_EMIT channelsMoved(moved);
    const QList<HLConfigChannel *> enabled = enabledOf(moved);
    if (!enabled.isEmpty())
        Q_EMIT enabledChannelsMoved(enabled);
}

void HLConfigChannelsCtl::onSrcEnableStateChanged(bool enabled)
{
    const HLConfigChannelsSource *source = senderSource();
    if (!source)
        return;
    if (enabled)
        insertBlock(source);
    else
        removeBlock(source);
}

void HLConfigChannelsCtl::onChsAppend(const QList<HLConfigChannel *> &channels)
{
    const HLConfigChannelsSource *source = senderSource();
    // Channel changes of a disabled source are ignored; insertBlock reads its channels afresh when
    // it is enabled.
    if (!source || !m_blockSize.contains(source))
        return;
    refreshBlock(source);
    watch(channels);
    Q_EMIT channelsAppend(channels);
    const QList<HLConfigChannel *> enabled = enabledOf(channels);
    if (!enabled.isEmpty())
        Q_EMIT enabledChannelsAppend(enabled);
}

void HLConfigChannelsCtl::onChsRemoved(const QList<HLConfigChannel *> &channels)
{
    const HLConfigChannelsSource *source = senderSource();
    if (!source || !m_blockSize.contains(source))
        return;
    refreshBlock(source);
    unwatch(channels);
    Q_EMIT channelsRemoved(channels);
    const QList<HLConfigChannel *> enabled = enabledOf(channels);
    if (!enabled.isEmpty())
        Q_EMIT enabledChannelsRemoved(enabled);
}

void HLConfigChannelsCtl::onChsMoved(const QList<HLConfigChannel *> &channels)
{
    const HLConfigChannelsSource *source = senderSource();
    if (!source || !m_blockSize.contains(source))
        return;
    refreshBlock(source);
    Q_EMIT channelsMoved(channels);
    const QList<HLConfigChannel *> enabled = enabledOf(channels);
    if (!enabled.isEmpty())
        Q_EMIT enabledChannelsMoved(enabled);
}

void HLConfigChannelsCtl::onChEnableStateChanged(bool enabled)
{
    auto *channel = qobject_cast<HLConfigChannel *>(sender());
    if (!channel)
        return;
    // The channel's place in the cached list is not known, so the cache is rebuilt on the next
    // read.
    m_enabledDirty = true;
    if (enabled)
        Q_EMIT enabledChannelsAppend({channel});
    else
        Q_EMIT enabledChannelsRemoved({channel});
}
