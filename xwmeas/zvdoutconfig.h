#pragma once

#include "xwmeas/zvconfigitem.h"

namespace XwMeas {

class ZvDoutChannelConfig;
class ZvDoutChannelType;

// The "Dout" section: the module's high-power ("hp") and low-power ("lp")
// relays, created when the module type becomes known (lists only grow).
class ZvDoutConfig : public ZvConfigItem
{
    Q_OBJECT

public:
    using ZvConfigItem::ZvConfigItem;

    // The list of `kind` (high-power or low-power).
    const QList<ZvDoutChannelConfig *> &channels(const XwMeas::ZvDoutChannelType *kind) const;
    // The module type's count of `kind`.
    int channelCount(const XwMeas::ZvDoutChannelType *kind) const;
    ZvDoutChannelConfig *channel(const XwMeas::ZvDoutChannelType *kind, int number) const;
    const QList<ZvDoutChannelConfig *> &highPower() const { return m_hp; }
    const QList<ZvDoutChannelConfig *> &lowPower() const { return m_lp; }

    void saveConfig(QJsonObject &json) const override;
    void loadConfig(const QJsonObject &json) override;

protected:
    void moduleInfoChanged(const XwMeas::ZvModuleTypeInfo *info) override;

private:
    QList<ZvDoutChannelConfig *> &list(const ZvDoutChannelType *kind);
    void grow(const ZvDoutChannelType *kind, int count);
    void loadList(const ZvDoutChannelType *kind, const QJsonArray &array);

    QList<ZvDoutChannelConfig *> m_hp;
    int m_hpCount = 0;
    QList<ZvDoutChannelConfig *> m_lp;
    int m_lpCount = 0;
};

} // namespace XwMeas
