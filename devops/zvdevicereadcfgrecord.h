#pragma once

#include <QJsonObject>

#include "devops/zvdeviceoprecord.h"

// A module's part in a read: the configuration read, in the document's
// JSON form, for the GUI thread to load into the entry.
class ZvDeviceReadCfgRecord : public ZvDeviceOpRecord
{
public:
    using ZvDeviceOpRecord::ZvDeviceOpRecord;

    QJsonObject json;
    bool hasConfig = false;
};
