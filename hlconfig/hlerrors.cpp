/*
 * Turns HL error codes into translated messages, and into XwError values carrying the type tag
 * from type(). Codes for files fill %1 with the given argument; any code missing from the table
 * gets an empty message.
 */
#include "hlconfig/hlerrors.h"

#include <QCoreApplication>

QString HLErrors::message(int code, const QString &arg)
{
    // The misspellings are the system's own texts; translations key on them.
    switch (code) {
    // Each text is looked up under the context "HLErrors", so the translation catalogue keys on
    // these exact source strings.
    case DeviceAlreadyPresent:
        return QCoreApplication::translate("HLErrors", "Device already present in current configuration");
    case ParentNotFound:
        return QCoreApplication::translate("HLErrors", "Device parent not found in current configuration");
    case ParentNoChildSlot:
        return QCoreApplication::translate("HLErrors", "Parent device has not specified child slot");
    case NotEnoughSlots:
        return QCoreApplication::translate("HLErrors", "New device has not enough slots for all child devices");
    case NameNotUnique:
        return QCoreApplication::translate("HLErrors", "There is another device on this tree level with specified name");
    case InvalidFormat:
        return QCoreApplication::translate("HLErrors", "Invalid configuration format");
    case SameLocation:
        return QCoreApplication::translate("HLErrors", "Threre is already other device with same location in current configuration");
    case DeviceNotFound:
        return QCoreApplication::translate("HLErrors", "Specified device not found in configuration");
    case ObjectAlreadyPresent:
        return QCoreApplication::translate("HLErrors", "Specified object is already present in configuration");
    case InvalidObjectId:
        return QCoreApplication::translate("HLErrors", "Invalid configuration object identificator");
    case CannotOpenFile:
        // Only the file codes use arg; for example, CannotOpenFile with "a.cfg" gives the
        // translated template "Cannot open file: %1" filled in as "Cannot open file: a.cfg".
        return QCoreApplication::translate("HLErrors", "Cannot open file: %1").arg(arg);
    case CannotCreateFile:
        return QCoreApplication::translate("HLErrors", "Cannot create file: %1").arg(arg);
    case CannotWriteFile:
        return QCoreApplication::translate("HLErrors", "Cannot write to file: %1").arg(arg);
    case CannotReadFile:
        return QCoreApplication::translate("HLErrors", "Cannot read file: %1").arg(arg);
    case FileTooLarge:
        return QCoreApplication::translate("HLErrors", "File is too large: %1").arg(arg);
    case NoModuleTakesPart:
        return QCoreApplication::translate("HLErrors", "No connected module takes part in the operation");
    case OperationInProgress:
        return QCoreApplication::translate("HLErrors", "Another operation is in progress");
    case DeviceNotFoundAny:
        return QCoreApplication::translate("HLErrors", "Specified device is not found");
    // An unknown code, such as one from another error table, gives an empty string instead of a
    // failure.
    default:
        return QString();
    }
}

XwError HLErrors::error(int code, const QString &arg)
{
    // The code is passed on unchanged, so the negative values of HLErrors::Code become the error's
    // code.
    return XwError(code, type(), message(code, arg));
}
