#include "xwmeas/zveventsconfig.h"

#include <QJsonArray>

namespace XwMeas {

void ZvEventsConfig::saveConfig(QJsonObject &json) const
{
    json.insert(QStringLiteral(" the events the module evaluates.:Events"), QJsonArray());
}

void ZvEventsConfig::loadConfig(const QJsonObject &) {}

} // namespace XwMeas
