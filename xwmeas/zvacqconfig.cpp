#include "xwmeas/zvacqconfig.h"

#include <QJsonArray>

namespace XwMeas {

void ZvAcqConfig::saveConfig(QJsonObject &json) const
{
    json.insert(QStringLiteral(" the module's analog input channels.:Channels"), QJsonArray());
}

void ZvAcqConfig::loadConfig(const QJsonObject &) {}

} // namespace XwMeas
