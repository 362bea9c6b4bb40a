#pragma once

#include <QByteArray>
#include <QString>

#include "commlog/zvcommissioningrecord.h"

namespace XwMeas {
class Device;
class ZvModuleInfo;
}

// What the module operations put into the commissioning log: a record
// with the module's identity, filled from the live module or from the
// information a link read, then the result. Callable from any thread: a
// module's identity is read under its own lock.
class ZvCommissioningNote
{
public:
    // The identity of a live module (serial, type, firmware version, address).
    static ZvCommissioningRecord forModule(const QString &operation, const XwMeas::Device *device);
    // The identity read over a bare link; `info` may be null (not read).
    static ZvCommissioningRecord forInfo(const QString &operation, const XwMeas::ZvModuleInfo *info,
                                         const QString &address);

    // Size and CRC-32 of the configuration image moved.
    static void setImage(ZvCommissioningRecord &record, const QByteArray &image);

    // Sets the result and appends the line; never fails (see ZvCommissioningLog::record).
    static void finish(ZvCommissioningRecord &record, const XwError &err);
};
