#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "firmware/firmwareinfo.h"

// What a module needs of a firmware file.
struct FirmwareRequirement
{
    struct Device
    {
        QString name;
        QString variant;
        int rev = -1; // -1: any revision

        bool operator==(const Device &other) const = default;
    };

    QStringList auxNames;
    QStringList fwTypes;
    QList<Device> devices;

    bool operator==(const FirmwareRequirement &other) const = default;
};

// True when some required device fits some device of the file and the file
// carries one of the required firmware types and auxiliary names (where any
// are required).
bool matchesRequirement(const FirmwareInfo &info, const FirmwareRequirement &req);
