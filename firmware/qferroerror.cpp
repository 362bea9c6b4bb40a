/*
 * Maps the boot utility's numeric error codes to translated texts and builds XwError values for
 * its failures. codeText() looks a code up in CodeTexts and translates the text in the QFerroError
 * context; typeText() does the same for the utility's error categories. fromRecord() combines both
 * with the fields of an error output record. The other factories describe failures of the process
 * itself, such as a crash, a stall or a cancelled update, each under its own code constant.
 */
#include "firmware/qferroerror.h"

#include <algorithm>
#include <iterator>

namespace {

// One table row: a code the utility reports and its untranslated English text.
struct CodeText
{
    int code;
    // QT_TRANSLATE_NOOP leaves the literal unchanged at run time; codeText() translates it.
    const char *text;
};

// Kept as a table so that lupdate sees every text in its context.
const CodeText CodeTexts[] = {
    {-1, QT_TRANSLATE_NOOP("QFerroError", "Invalid input parameter")},
    {-2, QT_TRANSLATE_NOOP("QFerroError", "Insufficient input arguments")},
    {-3, QT_TRANSLATE_NOOP("QFerroError", "Specified invalid interface")},
    {-4, QT_TRANSLATE_NOOP("QFerroError", "Cannot open firmware file")},
    {-5, QT_TRANSLATE_NOOP("QFerroError", "Cannot open signature file")},
    {-6, QT_TRANSLATE_NOOP("QFerroError", "Cannot open hash file")},
    {-7, QT_TRANSLATE_NOOP("QFerroError", "Memory allocation error")},
    {-8, QT_TRANSLATE_NOOP("QFerroError", "Resource allocation error")},
    {-9, QT_TRANSLATE_NOOP("QFerroError", "Bootloader device not found")},
    {-10, QT_TRANSLATE_NOOP("QFerroError", "IO request failed")},
    {-11, QT_TRANSLATE_NOOP("QFerroError", "Invalid device name")},
    {-12, QT_TRANSLATE_NOOP("QFerroError", "Invalid serial number")},
    {-13, QT_TRANSLATE_NOOP("QFerroError", "Device not in bootloader mode")},
    {-14, QT_TRANSLATE_NOOP("QFerroError", "Bootloader doesn't support burn withot start application")},
    {-15, QT_TRANSLATE_NOOP("QFerroError", "Bootloader doesn't support recovery operation")},
    {-16, QT_TRANSLATE_NOOP("QFerroError", "Invalid output format specified")},
    {-17, QT_TRANSLATE_NOOP("QFerroError", "Bootloader doesn't support protection data")},
    {-18, QT_TRANSLATE_NOOP("QFerroError", "Cannot open file with protected data")},
    {-19, QT_TRANSLATE_NOOP("QFerroError", "Invalid application to bootloader switch interface specified")},
    {-20, QT_TRANSLATE_NOOP("QFerroError", "Application to bootloader switch interface is not specified")},
    {-100, QT_TRANSLATE_NOOP("QFerroError", "Invalid rs baudrate specified")},
    {-101, QT_TRANSLATE_NOOP("QFerroError", "Invalid rs parity specified")},
    {-102, QT_TRANSLATE_NOOP("QFerroError", "Invalid modbus address specified")},
    {-103, QT_TRANSLATE_NOOP("QFerroError", "Cannot create modbus context")},
    {-104, QT_TRANSLATE_NOOP("QFerroError", "Cannot set modbus address")},
    {-105, QT_TRANSLATE_NOOP("QFerroError", "Cannot open modbus port")},
    {-106, QT_TRANSLATE_NOOP("QFerroError", "Cannot read modbus registers")},
    {-107, QT_TRANSLATE_NOOP("QFerroError", "Cannot write modbus registers")},
    {-200, QT_TRANSLATE_NOOP("QFerroError", "Cannot create socket for TFTP operations")},
    {-201, QT_TRANSLATE_NOOP("QFerroError", "Send TFTP packet error")},
    {-202, QT_TRANSLATE_NOOP("QFerroError", "Receive TFTP packet error")},
    {-203, QT_TRANSLATE_NOOP("QFerroError", "Invalid format of received TFTP packet")},
    {-204, QT_TRANSLATE_NOOP("QFerroError", "TFTP packet response timeout")},
    {-205, QT_TRANSLATE_NOOP("QFerroError", "Invalid TFTP host address specified")},
    {-206, QT_TRANSLATE_NOOP("QFerroError", "Invalid UDP port for TFTP interface specified")},
    {-207, QT_TRANSLATE_NOOP("QFerroError", "Invalid TFTP block size specified")},
    {-208, QT_TRANSLATE_NOOP("QFerroError", "Receive TFTP error packet")},
    {-209, QT_TRANSLATE_NOOP("QFerroError", "Received TFTP packets overflow")},
    {-210, QT_TRANSLATE_NOOP("QFerroError", "Receive insufficient data over TFTP")},
    {-211, QT_TRANSLATE_NOOP("QFerroError", "Received not expected TFTP packet")},
    {-212, QT_TRANSLATE_NOOP("QFerroError", "Socket system initialization error")},
    {-213, QT_TRANSLATE_NOOP("QFerroError", "Connection was reset by another side (port unreachable?)")},
    {-301, QT_TRANSLATE_NOOP("QFerroError", "HTTP Server response error")},
    {-302, QT_TRANSLATE_NOOP("QFerroError", "Receive insufficient data size")},
    {-303, QT_TRANSLATE_NOOP("QFerroError", "HTTP transfer timeout")},
    {-400, QT_TRANSLATE_NOOP("QFerroError", "Invalid IP-address for UDP connection specified")},
    {-401, QT_TRANSLATE_NOOP("QFerroError", "Invalid UDP port specifeid")},
    {-402, QT_TRANSLATE_NOOP("QFerroError", "Socket system initialization error")},
    {-403, QT_TRANSLATE_NOOP("QFerroError", "UDP packet send error")},
    {-404, QT_TRANSLATE_NOOP("QFerroError", "UDP message is not specified")},
    {-450, QT_TRANSLATE_NOOP("QFerroError", "Device IP-address is not specified")},
    {-451, QT_TRANSLATE_NOOP("QFerroError", "Modbus registers start address is not specified")},
    {-452, QT_TRANSLATE_NOOP("QFerroError", "Modbus registers write values are not specified")},
    {-453, QT_TRANSLATE_NOOP("QFerroError", "Invalid Modbus TCP port specified")},
    {-454, QT_TRANSLATE_NOOP("QFerroError", "Invalid Modbus registers start address specified")},
    {-455, QT_TRANSLATE_NOOP("QFerroError", "Invalid modbus register values format")},
    {-456, QT_TRANSLATE_NOOP("QFerroError", "Invalid modbus register values count")},
    {-457, QT_TRANSLATE_NOOP("QFerroError", "Modbus context creation error")},
    {-458, QT_TRANSLATE_NOOP("QFerroError", "Modbus connection error")},
    {-459, QT_TRANSLATE_NOOP("QFerroError", "Modbus registers write error")},
    {-1000, QT_TRANSLATE_NOOP("QFerroError", "Signature check failed")},
    {-1001, QT_TRANSLATE_NOOP("QFerroError", "Cannot write unstable firmware as reserve copy")},
    {-1002, QT_TRANSLATE_NOOP("QFerroError", "Firmware file is invalid or for another device type")},
    {-1003, QT_TRANSLATE_NOOP("QFerroError", "Incorrect sign for start write firmware")},
    {-1004, QT_TRANSLATE_NOOP("QFerroError", "Write this type of firmware is disabled")},
    {-1005, QT_TRANSLATE_NOOP("QFerroError", "Flash memory write error")},
    {-1006, QT_TRANSLATE_NOOP("QFerroError", "Invalid start address in firmware")},
    {-1007, QT_TRANSLATE_NOOP("QFerroError", "Invalid request data length")},
    {-1008, QT_TRANSLATE_NOOP("QFerroError", "Invalid command")},
    {-1009, QT_TRANSLATE_NOOP("QFerroError", "Unpack operation is not supported")},
    {-1010, QT_TRANSLATE_NOOP("QFerroError", "Unpack operation is not complete")},
    {-1011, QT_TRANSLATE_NOOP("QFerroError", "Firmware integrity check error")},
    {-1012, QT_TRANSLATE_NOOP("QFerroError", "Invalid flash write sector")},
    {-1013, QT_TRANSLATE_NOOP("QFerroError", "Write firmware without signature is disabled")},
    {-1014, QT_TRANSLATE_NOOP("QFerroError", "Invalid firmware hash")},
    {-1015, QT_TRANSLATE_NOOP("QFerroError", "Write development firmware is disabled")},
    {-1016, QT_TRANSLATE_NOOP("QFerroError", "Unsupported special command code")},
    {-1017, QT_TRANSLATE_NOOP("QFerroError", "Invalid special command parameters")},
    {-1018, QT_TRANSLATE_NOOP("QFerroError", "Invalid special command sign")},
    {-1019, QT_TRANSLATE_NOOP("QFerroError", "Reserve copy is't present")},
    {-1020, QT_TRANSLATE_NOOP("QFerroError", "Main application is't present")},
    {-1021, QT_TRANSLATE_NOOP("QFerroError", "Invalid firmware size")},
    {-1022, QT_TRANSLATE_NOOP("QFerroError", "invalid protection block size")},
    {-1023, QT_TRANSLATE_NOOP("QFerroError", "Write protected block is disabled")},
    {-1024, QT_TRANSLATE_NOOP("QFerroError", "Protected block integrity check error")},
    {-1025, QT_TRANSLATE_NOOP("QFerroError", "Invalid register address")},
    {-1026, QT_TRANSLATE_NOOP("QFerroError", "Operation aborted by another request")},
    {-1027, QT_TRANSLATE_NOOP("QFerroError", "Invalid xz archive format")},
    {-1028, QT_TRANSLATE_NOOP("QFerroError", "Invalid signature format")},
    {-1029, QT_TRANSLATE_NOOP("QFerroError", "Flash compare operation failed")},
    {-1030, QT_TRANSLATE_NOOP("QFerroError", "Flash erase error")},
    {-1031, QT_TRANSLATE_NOOP("QFerroError", "Current firmware is not selected")},
    {-1032, QT_TRANSLATE_NOOP("QFerroError", "Unsupported firmware type")},
    {-1033, QT_TRANSLATE_NOOP("QFerroError", "Flash write enable error")},
    {-1034, QT_TRANSLATE_NOOP("QFerroError", "Flash write disable error")},
    {-1035, QT_TRANSLATE_NOOP("QFerroError", "Flash read protection code write error")},
    {-1036, QT_TRANSLATE_NOOP("QFerroError", "Invalid firmware file format")},
    {-1037, QT_TRANSLATE_NOOP("QFerroError", "No firmware hash present in file")},
    {-1038, QT_TRANSLATE_NOOP("QFerroError", "File contains unsupported firmware block count")},
    {-1039, QT_TRANSLATE_NOOP("QFerroError", "Invalid firmware region number")},
    {-1040, QT_TRANSLATE_NOOP("QFerroError", "Main region data was not found in file")},
    {-1041, QT_TRANSLATE_NOOP("QFerroError", "File is not allowed to be used as specified firmware type")},
    {-1042, QT_TRANSLATE_NOOP("QFerroError", "Firmware is for invalid chip type")},
    {-1043, QT_TRANSLATE_NOOP("QFerroError", "Signature is not present in file")},
    {-1044, QT_TRANSLATE_NOOP("QFerroError", "Metafile format is not supported by device")},
    {-1045, QT_TRANSLATE_NOOP("QFerroError", "Metafile format is required for this device")},
    {-1046, QT_TRANSLATE_NOOP("QFerroError", "Cannot decrypt data in file")},
    {-1047, QT_TRANSLATE_NOOP("QFerroError", "Firmware data must be encrypted")},
    {-1048, QT_TRANSLATE_NOOP("QFerroError", "Firmware data is not present in file")},
    {-1049, QT_TRANSLATE_NOOP("QFerroError", "Invalid encryption key")},
    {-1050, QT_TRANSLATE_NOOP("QFerroError", "Valid file ending is not detected")},
    {-10000, QT_TRANSLATE_NOOP("QFerroError", "Received not complete signature packet")},
    {-10001, QT_TRANSLATE_NOOP("QFerroError", "Invalid signature packet format")},
    {-10002, QT_TRANSLATE_NOOP("QFerroError", "Unsupported signature cryptographic algorithm")},
    {-10003, QT_TRANSLATE_NOOP("QFerroError", "Unsupported signature hash algorithm")},
};

} // namespace

// Every XwError built in this file passes through here, so each one carries the Type string as its
// type. The only exception is the default value that fromRecord() returns for records that are not
// errors.
XwError QFerroError::make(int code, const QString &message)
{
    return XwError(code, QString::fromLatin1(Type), message);
}

// A linear search of CodeTexts in which the first row with the code wins. tr() looks the text up
// in the QFerroError context that QT_TRANSLATE_NOOP recorded, so the context string in the table
// and the class must stay the same. An unknown code gives an empty string, which fromRecord()
// replaces with the utility's own text.
QString QFerroError::codeText(int code)
{
    const auto it = std::find_if(std::begin(CodeTexts), std::end(CodeTexts),
                                 [code](const CodeText &entry) { return entry.code == code; });
    return it == std::end(CodeTexts) ? QString() : tr(it->text);
}

// Matches the utility's err_type values exactly and case-sensitively. Any other value, including
// an empty one, gives an empty string, and the message then starts with a space before the
// parenthesised code.
QString QFerroError::typeText(const QString &errType)
{
    if (errType == QLatin1String("utility"))
        return tr("Utility error");
    if (errType == QLatin1String("device"))
        return tr("Device error");
    if (errType == QLatin1String("interface"))
        return tr("Interface error");
    return {};
}

XwError QFerroError::fromRecord(const QFerroOutRecord &record)
{
    // Only records whose event is error produce an error; any other record gives a
    // default-constructed XwError.
    if (record.event != QLatin1String("error"))
        return {};
    bool ok = false;
    // Parsed strictly in base 10. An absent value or text such as 0x10 leaves ok false, while
    // -1005 gives -1005.
    const int code = record.params.value(QStringLiteral("err_code")).toInt(&ok, 10);
    const QString errStr = record.params.value(QStringLiteral("err_str"));
    // A code of 0, or one that does not parse, is reported under RecordWithoutCode. The raw
    // err_code text, which may be empty, goes in the parentheses.
    if (!ok || code == 0) {
        // Still a failure: the utility said something went wrong.
        return make(RecordWithoutCode,
                    QStringLiteral("%1 (%2): %3")
                        .arg(typeText(record.params.value(QStringLiteral("err_type"))),
                             record.params.value(QStringLiteral("err_code")),
                             errStr.isEmpty() ? tr("Error reported without an error code") : errStr));
    }
    const QString table = codeText(code);
    // For example, err_type device with err_code -1005 gives Device error (-1005): Flash memory
    // write error, both parts translated. For a code not in the table, such as -9999, err_str is
    // shown instead, even when empty.
    return make(code, QStringLiteral("%1 (%2): %3")
                          .arg(typeText(record.params.value(QStringLiteral("err_type"))), QString::number(code),
                               table.isEmpty() ? errStr : table));
}

XwError QFerroError::exitCode(int code)
{
    // The utility's exit code appears only in the text; the error code is always ExitCode.
    return make(ExitCode, tr("The boot utility ended with exit code %1").arg(code));
}

XwError QFerroError::crashed()
{
    // For an abnormal end of the process, which has no exit code to report.
    return make(Crashed, tr("The boot utility crashed"));
}

XwError QFerroError::cannotExecute(const QString &detail)
{
    const QString text = tr("Cannot execute ferro process");
    // An empty detail leaves the text as it is; otherwise the detail follows after a colon and a
    // space.
    return make(CannotExecute, detail.isEmpty() ? text : text + QStringLiteral(": ") + detail);
}

XwError QFerroError::stalled(int seconds)
{
    // seconds appears only in the text; it does not change the code, which is always Stalled.
    return make(Stalled, tr("The boot utility printed nothing for %1 s and was stopped").arg(seconds));
}

XwError QFerroError::cancelled()
{
    // A fixed text under the Cancelled code, with nothing from the process added.
    return make(Cancelled, tr("The firmware update was cancelled"));
}

XwError QFerroError::programNotFound(const QString &program)
{
    // The program name is quoted exactly as given, so a relative name stays relative in the
    // message.
    return make(ProgramNotFound, tr("Boot utility program '%1' not found").arg(program));
}

XwError QFerroError::moduleNotConnected(const QString &module)
{
    // The module text is inserted as given.
    return make(ModuleNotConnected, tr("Module '%1' is not connected").arg(module));
}

XwError QFerroError::notUpdated(const QString &module, const QString &version, const QString &expected)
{
    // The arguments fill %1, %2 and %3 in order: the module, the version it reports after the
    // update, and the expected version.
    return make(NotUpdated, tr("Module '%1' runs firmware version '%2' after the update instead of '%3'")
                                .arg(module, version, expected));
}

XwError QFerroError::fileChanged(const QString &path)
{
    // The path is quoted as given. The code is FileChanged whatever the nature of the change.
    return make(FileChanged, tr("Firmware file '%1' has changed since it was chosen").arg(path));
}
