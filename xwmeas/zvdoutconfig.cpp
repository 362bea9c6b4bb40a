#include "xwmeas/zvdoutconfig.h"

#include <QJsonArray>

namespace XwMeas {

void ZvDoutConfig::saveConfig(QJsonObject &json) const
{
    json.insert(QStringLiteral("hp"), QJsonArray());
    json.insert(QStringLiteral("lp"), QJsonArray());
}

void ZvDoutConfig::loadConfig(const QJsonObject &) {}

} // namespace XwMeas
