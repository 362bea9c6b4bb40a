#pragma once

#include <QCoreApplication>
#include <QString>

#include "xwmeas/xwerror.h"

namespace XwMeas {

// The errors of the module link: negative "zv_proto" codes raised by this
// program, positive "zv_dev" codes reported by the module itself.
class ZvErrors
{
    Q_DECLARE_TR_FUNCTIONS(XwMeas::ZvErrors)

public:
    enum ProtocolCode {
        InvalidConnectionParams = -2,
        CannotConnect = -3,
        NotOpened = -4,
        ConnectionLost = -5,
        InvalidCommandRequest = -6,
        InvalidResponseFormat = -7,
        InvalidResponseStatus = -8,
        InsufficientResponseData = -9,
        NoValidConfig = -11,
        InvalidConfigBlockSize = -12,
        MeasTypesMismatch = -14,
        WrittenConfigMismatch = -15,
        LivebitNotDetected = -16,
        ConfigImageTooLarge = -17,
        ConfigItemTooLarge = -18,
        ConfigBlockSizeMismatch = -19,
        ConfigWrittenNotVerified = -20,
        ModuleTypeMismatch = -21,
    };

    static QString protocolType() { return QStringLiteral("zv_proto"); }
    static QString deviceType() { return QStringLiteral("zv_dev"); }

    static XwError protocolError(int code);
    static XwError deviceError(int code);
    // ConfigWrittenNotVerified with the text of what stopped the read-back.
    static XwError writtenNotVerified(const XwError &cause);

    static QString protocolText(int code);
    // The text of a module code alone, without the "Device error: " frame.
    static QString deviceCodeText(int code);
};

} // namespace XwMeas
