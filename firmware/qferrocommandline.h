#pragma once

#include <QString>
#include <QStringList>

// The boot utility's command line for one module that is in boot mode.
class QFerroCommandLine
{
public:
    static constexpr char OutputFormat[] = "--output-fmt=dsv";

    // Everything after the output format: the HTTP interface at the module's
    // address, its firmware device name, the fixed options, its serial
    // number (left out when empty) and the firmware file as an absolute path.
    static QStringList moduleArguments(const QString &addressText, const QString &firmwareDeviceName,
                                       const QString &serial, const QString &firmwareFile);

    // The arguments the process is started with: the output format first.
    static QStringList processArguments(const QStringList &arguments);
};
