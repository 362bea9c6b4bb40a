#pragma once

#include <QList>
#include <QString>

#include "firmware/firmwareinfo.h"

// A firmware file that parsed: what it says about itself and where it is.
struct FirmwareFileRecord
{
    FirmwareInfo info;
    QString path;
};

using FirmwareFileRecords = QList<FirmwareFileRecord>;
