#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What a firmware file says about itself: which modules it fits and which
// version it carries. Filled from the metafile's option records.
struct FirmwareInfo
{
    struct Device
    {
        QString name;
        QString variant;
        int minRev = -1; // -1: no lower bound
        int maxRev = -1; // -1: no upper bound

        bool operator==(const Device &other) const = default;
    };

    QString versionText;
    QList<int> version;
    QStringList auxNames;
    QStringList fwTypes;
    QList<Device> devices;

    bool operator==(const FirmwareInfo &other) const = default;
};
