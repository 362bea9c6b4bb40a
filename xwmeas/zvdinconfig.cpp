#include "xwmeas/zvdinconfig.h"

#include <QJsonArray>

namespace XwMeas {

void ZvDinConfig::saveConfig(QJsonObject &json) const
{
    json.insert(QStringLiteral(" the module's discrete inputs.:Channels"), QJsonArray());
}

void ZvDinConfig::loadConfig(const QJsonObject &) {}

} // namespace XwMeas
