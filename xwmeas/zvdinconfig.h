#pragma once

#include "xwmeas/zvconfigitem.h"

namespace XwMeas {

class ZvDinChannelConfig;

// The "Din" section: the module's discrete inputs, created when the module
// type becomes known (the list only grows).
class ZvDinConfig : public ZvConfigItem
{
    Q_OBJECT

public:
    using ZvConfigItem::ZvConfigItem;

    const QList<ZvDinChannelConfig *> &channels() const { return m_channels; }
    ZvDinChannelConfig *channel(int number) const { return m_channels.value(number); }
    // The module type's count of discrete inputs.
    int channelCount() const { return m_count; }

    void saveConfig(QJsonObject &json) const override;
    void loadConfig(const QJsonObject &json) override;

protected:
    void moduleInfoChanged(const XwMeas::ZvModuleTypeInfo *info) override;

private:
    QList<ZvDinChannelConfig *> m_channels;
    int m_count = 0;
};

} // namespace XwMeas
