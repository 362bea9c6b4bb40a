#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>

#include "hlconfig/hlconfigmodule.h"
#include "hlconfig/hlconfigchannelssource.h"
#include "hlconfig/hlconfigref.h"

class HLConfigChannel;
class HLConfigChannelsRef;
class HLConfigChannelsSourceList;

// The document module "ConfigChannelsCtl": one flat list of the channels of
// every enabled device, in device tree order and, within a device, in the
// order of its channel source; plus the standard references over it.
// Nothing of it is stored: it is rebuilt from the devices.
class HLConfigChannelsCtl : public QObject, public HLConfigModule, public HLConfigRef
{
    Q_OBJECT
public:
    explicit HLConfigChannelsCtl(HLConfig *config, QObject *parent = nullptr);
    ~HLConfigChannelsCtl() override;

    static QString moduleName() { return QStringLiteral("ConfigChannelsCtl"); }
    QString name() const override { return moduleName(); }
    // Creates the references, then follows the devices' channel sources.
    void attach(HLConfig *config) override;

    const QList<HLConfigChannel *> &channels() const { return m_channels; }
    // The enabled channels of the flat list, in its order.
    QList<HLConfigChannel *> enabledChannels() const;

    HLConfigChannelsRef *allChannelsRef() const { return m_all; }
    HLConfigChannelsRef *allEnabledChannelsRef() const { return m_allEnabled; }
    // Over the enabled channels.
    HLConfigChannelsRef *inputAnalogRef() const { return m_inAnalog; }
    HLConfigChannelsRef *outputAnalogRef() const { return m_outAnalog; }
    HLConfigChannelsRef *inputDiscreteRef() const { return m_inDiscrete; }
    HLConfigChannelsRef *outputDiscreteRef() const { return m_outDiscrete; }

Q_SIGNALS:
    void channelsAppend(const QList<HLConfigChannel *> &channels);
    void channelsRemoved(const QList<HLConfigChannel *> &channels);
    void channelsMoved(const QList<HLConfigChannel *> &channels);
    void enabledChannelsAppend(const QList<HLConfigChannel *> &channels);
    void enabledChannelsRemoved(const QList<HLConfigChannel *> &channels);
    void enabledChannelsMoved(const QList<HLConfigChannel *> &channels);

public Q_SLOTS:
    void onChEnableStateChanged(bool enabled);
    void onSrcAppend(const HLConfigChannelsSource *source);
    void onSrcRemoved(const HLConfigChannelsSource *source);
    void onSrcMoved(QList<const HLConfigChannelsSource *> srcList);
    void onSrcEnableStateChanged(bool enabled);
    void onChsAppend(const QList<HLConfigChannel *> &channels);
    void onChsRemoved(const QList<HLConfigChannel *> &channels);
    void onChsMoved(const QList<HLConfigChannel *> &channels);

private:
    const HLConfigChannelsSource *senderSource() const;
    // Position of the source's block: the channels of the listed sources before it.
    int blockStart(const HLConfigChannelsSource *source) const;
    void insertBlock(const HLConfigChannelsSource *source);
    void removeBlock(const HLConfigChannelsSource *source);
    // Replaces the source's block by its current channels.
    void refreshBlock(const HLConfigChannelsSource *source);
    void watch(const QList<HLConfigChannel *> &channels);
    void unwatch(const QList<HLConfigChannel *> &channels);
    static QList<HLConfigChannel *> enabledOf(const QList<HLConfigChannel *> &channels);

    QPointer<HLConfigChannelsSourceList> m_sourceList;
    // The sources in list order, as last announced, and the same as a set.
    QList<const HLConfigChannelsSource *> m_sources;
    QSet<const HLConfigChannelsSource *> m_known;
    // Sources whose channels are in the flat list, with their block size.
    QHash<const HLConfigChannelsSource *, int> m_blockSize;
    QList<HLConfigChannel *> m_channels;
    // The enabled channels in list order, unless marked dirty.
    mutable QList<HLConfigChannel *> m_enabled;
    mutable bool m_enabledDirty = false;

    HLConfigChannelsRef *m_all = nullptr;
    HLConfigChannelsRef *m_allEnabled = nullptr;
    HLConfigChannelsRef *m_inAnalog = nullptr;
    HLConfigChannelsRef *m_outAnalog = nullptr;
    HLConfigChannelsRef *m_inDiscrete = nullptr;
    HLConfigChannelsRef *m_outDiscrete = nullptr;
};
