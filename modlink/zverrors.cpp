/*
 * Maps the module link's error codes to translatable messages and wraps them in XwError values.
 * Two constant tables pair codes with source strings marked by QT_TRANSLATE_NOOP under the context
 * XwMeas::ZvErrors. protocolText and deviceCodeText search these tables and translate a hit
 * through tr, which uses the same context; a code that has no entry gets an "Unknown error code"
 * text instead. protocolError and deviceError tag the result with protocolType or deviceType, and
 * writtenNotVerified wraps the text of another error.
 */
#include "modlink/zverrors.h"

namespace XwMeas {

namespace {

// One table row; codes need not be sorted, since the lookup scans each row.
struct CodeText
{
    int code;
    // The untranslated source string; tr turns it into the user's language only when it is looked
    // up.
    const char *text;
};

// The texts are the module's own wording, typos included: they are what the
// firmware documentation and existing translations use.
constexpr CodeText protocolTexts[] = {
    {ZvErrors::InvalidConnectionParams, QT_TRANSLATE_NOOP("XwMeas::ZvErrors", "Invalid connection parameters")},
    {ZvErrors::CannotConnect, QT_TRANSLATE_NOOP("XwMeas::ZvErrors", "Cannot setup connection with device")},
    {ZvErrors::NotOpened, QT_TRANSLATE_NOOP("XwMeas::ZvErrors", "Connection with device is not opened")},
    {ZvErrors::ConnectionLost, QT_TRANSLATE_NOOP("XwMeas::ZvErrors", "Connection lost")},
    {ZvErrors::InvalidCommandRequest, QT_TRANSLATE_NOOP("XwMeas::ZvErrors", "Invalid command request data size")},
    {ZvErrors::InvalidResponseFormat, QT_TRANSLATE_NOOP("XwMeas::ZvErrors", "Invalid command response format")},
    {ZvErrors::InvalidResponseStatus, QT_TRANSLATE_NOOP("XwMeas::ZvErrors", "Invalid command response status")},
    {ZvErrors::InsufficientResponseData, QT_TRANSLATE_NOOP("XwMeas::ZvErrors", "Insufficient command response data size")},
    {ZvErrors::NoValidConfig, QT_TRANSLATE_NOOP("XwMeas::ZvErrors", "No valid configuration was detected in module")},
    {ZvErrors::InvalidConfigBlockSize, QT_TRANSLATE_NOOP("XwMeas::ZvErrors", "Invalid read configuration block data size")},
    {ZvErrors::MeasTypesMismatch, QT_TRANSLATE_NOOP("XwMeas::ZvErrors", "Measurements types mismatch on configuration parse")},
    {ZvErrors::WrittenConfigMismatch, QT_TRANSLATE_NOOP("XwMeas::ZvErrors", "Written configuration check data mismatch")},
    {ZvErrors::LivebitNotDetected, QT_TRANSLATE_NOOP("XwMeas::ZvErrors", "Livebit change is not detected")},
    // Not the module's wording: raised by this program for images it refuses.
    {ZvErrors::ConfigImageTooLarge, QT_TRANSLATE_NOOP("XwMeas::ZvErrors", "Configuration size declared by device exceeds the largest valid configuration")},
    {ZvErrors::ConfigItemTooLarge, QT_TRANSLATE_NOOP("XwMeas::ZvErrors", "Configuration item is too large for the device configuration format")},
    {ZvErrors::ConfigBlockSizeMismatch, QT_TRANSLATE_NOOP("XwMeas::ZvErrors", "Configuration block read from device differs in size from the requested one")},
    {ZvErrors::ModuleTypeMismatch, QT_TRANSLATE_NOOP("XwMeas::ZvErrors", "Module type differs from the type of the configuration")},
};

// Codes the module reports, with gaps: 14 to 19, 32 to 49 and 55 have no row and come out as
// unknown codes.
constexpr CodeText deviceTexts[] = {
    {1, QT_TRANSLATE_NOOP("XwMeas::ZvErrors", "Invalid control sequence")},
    {2, QT_TRANSLATE_NOOP("XwMeas::ZvErrors", "Invalid command signature")},
    {3, QT_TRANSLATE_NOOP("XwMeas::ZvErrors", "Invalid write sequence size")},
    {4, QT_TRANSLATE_NOOP("XwMeas::ZvErrors", "Invalid CRC")},
    {5, QT_TRANSLATE_NOOP("XwMeas::ZvErrors", "Invalid command data size")},
    {6, QT_TRANSLATE_NOOP("XwMeas::ZvErrors", "Flash write error")},
    {7, QT_TRANSLATE_NOOP("XwMeas::ZvErrors", "Invalid Modbus register boundary cross")},
    {8, QT_TRANSLATE_NOOP("XwMeas::ZvErrors", "Waveform is not present")},
    {9, QT_TRANSLATE_NOOP("XwMeas::ZvErrors", "Out of waveform data")},
    {10, QT_TRANSLATE_NOOP("XwMeas::ZvErrors", "Invalid waveform size requested")},
    {11, QT_TRANSLATE_NOOP("XwMeas::ZvErrors", "No waveform data")},
    {12, QT_TRANSLATE_NOOP("XwMeas::ZvErrors", "Invalid wavefrom type")},
    {13, QT_TRANSLATE_NOOP("XwMeas::ZvErrors", "Waveforms are not supported for this module type")},
    {20, QT_TRANSLATE_NOOP("XwMeas::ZvErrors", "Invalid command code")},
    {21, QT_TRANSLATE_NOOP("XwMeas::ZvErrors", "Device not ready to execute specified operation")},
    {22, QT_TRANSLATE_NOOP("XwMeas::ZvErrors", "Specified operation is not supported in current device mode")},
    {23, QT_TRANSLATE_NOOP("XwMeas::ZvErrors", "Carrier board flash memory is not detected")},
    {24, QT_TRANSLATE_NOOP("XwMeas::ZvErrors", "Carrier board flash memory exchange error")},
    {25, QT_TRANSLATE_NOOP("XwMeas::ZvErrors", "Mezzanine flash memory is not detected")},
    {26, QT_TRANSLATE_NOOP("XwMeas::ZvErrors", "Mezzanine flash memory exchange error")},
    {27, QT_TRANSLATE_NOOP("XwMeas::ZvErrors", "Unsupported data format version")},
    {28, QT_TRANSLATE_NOOP("XwMeas::ZvErrors", "Invalid module type")},
    {29, QT_TRANSLATE_NOOP("XwMeas::ZvErrors", "Written flash data comparsion error")},
    {30, QT_TRANSLATE_NOOP("XwMeas::ZvErrors", "Invalid network port number")},
    {31, QT_TRANSLATE_NOOP("XwMeas::ZvErrors", "Unsupported network port feature")},
    {50, QT_TRANSLATE_NOOP("XwMeas::ZvErrors", "Operational configuration modification is not started")},
    {51, QT_TRANSLATE_NOOP("XwMeas::ZvErrors", "Operational configuration modification is not finished")},
    {52, QT_TRANSLATE_NOOP("XwMeas::ZvErrors", "Invalid operational configuration identification")},
    {53, QT_TRANSLATE_NOOP("XwMeas::ZvErrors", "Invalid operational configuration block number")},
    {54, QT_TRANSLATE_NOOP("XwMeas::ZvErrors", "Operational configuration size is too large")},
    {56, QT_TRANSLATE_NOOP("XwMeas::ZvErrors", "Invalid operational configuration CRC")},
    {57, QT_TRANSLATE_NOOP("XwMeas::ZvErrors", "Operational configuration is not valid")},
    {58, QT_TRANSLATE_NOOP("XwMeas::ZvErrors", "Invalid operational configuration data format")},
    {59, QT_TRANSLATE_NOOP("XwMeas::ZvErrors", "Unknown operational configuration measurement type")},
};

// N is taken from the array type, so the tables need no end marker. On duplicate codes the first
// row wins, and nullptr means there is no row.
template<std::size_t N>
const char *find(const CodeText (&table)[N], int code)
{
    for (const CodeText &entry : table) {
        if (entry.code == code)
            return entry.text;
    }
    return nullptr;
}

// Also translated, so an unknown code reads in the user's language with its number, for example
// "Unknown error code 55".
QString unknownCode(int code)
{
    return ZvErrors::tr("Unknown error code %1").arg(code);
}

} // namespace

// ConfigWrittenNotVerified has no row, so its text comes only from writtenNotVerified.
QString ZvErrors::protocolText(int code)
{
    const char *text = find(protocolTexts, code);
    // tr gets the stored source string, which must be the marked one for the translation lookup to
    // hit.
    return text ? tr(text) : unknownCode(code);
}

QString ZvErrors::deviceCodeText(int code)
{
    // For code 4 this gives the translated "Invalid CRC"; for 14 it gives "Unknown error code 14".
    const char *text = find(deviceTexts, code);
    return text ? tr(text) : unknownCode(code);
}

XwError ZvErrors::protocolError(int code)
{
    // protocolError(-5) gives code -5, type "zv_proto" and the text "Connection lost".
    return XwError(code, protocolType(), protocolText(code));
}

XwError ZvErrors::deviceError(int code)
{
    // deviceError(6) gives code 6, type "zv_dev" and "Device error: Flash write error".
    return XwError(code, deviceType(), tr("Device error: %1").arg(deviceCodeText(code)));
}

XwError ZvErrors::writtenNotVerified(const XwError &cause)
{
    // Only the text of the cause is kept: its code and type are replaced by -20 and "zv_proto".
    return XwError(ConfigWrittenNotVerified, protocolType(),
                   tr("Configuration written but not verified: %1").arg(cause.text()));
}

} // namespace XwMeas
