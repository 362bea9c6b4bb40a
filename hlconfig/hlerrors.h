#pragma once

#include <QString>

#include "xwmeas/xwerror.h"

// The error table of the configuration framework (type tag "HL").
class HLErrors
{
public:
    enum Code {
        DeviceAlreadyPresent = -1,
        ParentNotFound = -2,
        ParentNoChildSlot = -3,
        NotEnoughSlots = -4,
        NameNotUnique = -10,
        InvalidFormat = -12,
        SameLocation = -13,
        DeviceNotFound = -14,
        ObjectAlreadyPresent = -27,
        InvalidObjectId = -28,
        CannotOpenFile = -200,
        CannotCreateFile = -201,
        CannotWriteFile = -202,
        CannotReadFile = -203,
        FileTooLarge = -204,
        NoModuleTakesPart = -205,
        OperationInProgress = -206,
        DeviceNotFoundAny = -303,
    };

    static QString type() { return QStringLiteral("HL"); }
    // The translated message of `code`; "%1" is filled with `arg` (a path).
    static QString message(int code, const QString &arg = QString());
    static XwError error(int code, const QString &arg = QString());
};
