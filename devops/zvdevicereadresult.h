#pragma once

#include <QJsonObject>
#include <QList>

#include "devops/zvdeviceopresult.h"

namespace XwMeas {
class DeviceTypeInfo;
}

// One module's configuration as a read brought it, not yet applied to
// anything: for a comparison, or for the caller to take over.
struct ZvDeviceReadResult
{
    ZvDeviceOpResult result;
    // The document's JSON form of the module's configuration.
    QJsonObject json;
    bool hasConfig = false;
    // The module's own type (a process-wide singleton); null when unknown.
    const XwMeas::DeviceTypeInfo *moduleType = nullptr;
};

using ZvDeviceReadResults = QList<ZvDeviceReadResult>;
