#pragma once

#include "xwmeas/zvconfigitem.h"

namespace XwMeas {

class ZvAcqChannelConfig;

// The "Acq" section: the module's analog input channels, created when the
// module type becomes known (lists only grow).
class ZvAcqConfig : public ZvConfigItem
{
    Q_OBJECT

public:
    using ZvConfigItem::ZvConfigItem;

    const QList<ZvAcqChannelConfig *> &channels() const { return m_channels; }
    ZvAcqChannelConfig *channel(int number) const;
    // The module type's channel count (0 until it is known).
    int channelCount() const { return m_channelCount; }
    // The module type's sampling rate, Hz.
    double samplingFrequency() const { return m_samplingFrequency; }

    void saveConfig(QJsonObject &json) const override;
    // Loads channel i from element i, creating channels past the current
    // list; channels past the array keep their values.
    void loadConfig(const QJsonObject &json) override;

protected:
    void moduleInfoChanged(const XwMeas::ZvModuleTypeInfo *info) override;

private:
    QList<ZvAcqChannelConfig *> m_channels;
    int m_channelCount = 0;
    double m_samplingFrequency = 128000.0;
};

} // namespace XwMeas
