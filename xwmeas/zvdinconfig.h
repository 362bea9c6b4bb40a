#pragma once

#include "xwmeas/zvconfigitem.h"

namespace XwMeas {

// The "Din" section
class ZvDinConfig : public ZvConfigItem
{
    Q_OBJECT

public:
    using ZvConfigItem::ZvConfigItem;

    void saveConfig(QJsonObject &json) const override;
    void loadConfig(const QJsonObject &json) override;
};

} // namespace XwMeas
