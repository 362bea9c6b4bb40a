#pragma once

#include <QString>

// A simulated module's bootloader as the module simulator shows it in its
// state directory: NAME.boot (holding the module's address) while the
// module is in boot mode, NAME is its serial number made safe for a file
// name (or portPORT). Writing NAME.fwupdate hands the new firmware version
// over; the module takes it and starts its application.
class FerroSimBootDevice
{
public:
    // Looks for the module in boot mode: by serial when one is given,
    // else by address. False when none is.
    bool find(const QString &stateDir, const QString &address, const QString &serial);
    // False when the file cannot be written.
    bool handOver(const QString &version) const;

    static QString fileName(const QString &serial);

private:
    QString m_base; // state dir path + NAME
};
