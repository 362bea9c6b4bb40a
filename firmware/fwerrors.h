#pragma once

#include <QString>

#include "xwmeas/xwerror.h"

// Errors of firmware files: the codes of parseFirmwareFile (type
// "ferro-fw-parser") and the parse codes that the push parser answers with.
namespace FwErrors {

inline constexpr char Type[] = "ferro-fw-parser";

enum FileCode : int {
    ParseError = -1,
    CannotOpen = -2,
    ReadError = -3,
    NoValidSignature = -4,
    NoValidEnd = -5,
    BadPublicKey = -6,
};

enum ParseCode : int {
    UserProcessError = -201,
    InvalidFileType = -202,
    UnsupportedFormat = -203,
    InvalidOptionSize = -204,
    UnsupportedCriticalType = -205,
    UnsupportedCriticalSize = -206,
    UnsupportedPrefixFormat = -207,
    InvalidPrefixSize = -208,
    InvalidPrefixInfo = -209,
    UnsupportedSuffixSize = -210,
    InvalidSuffixSize = -211,
    InvalidDataHash = -212,
    NoValidEndRecord = -213,
    BadSignature = -214,
    NestedDecryption = -215,
    UnsupportedDecryptionFormat = -216,
    UnsupportedDecryptionAlgorithm = -217,
    InvalidDecryptionPrefixSize = -218,
    InvalidDecryptionPrefixInfo = -219,
    InvalidDecryptionTagSize = -220,
    DecryptionAuthFailed = -221,
    TruncatedData = -222,
    UnexpectedEnd = -223,
};

// The translated text of a parse code; "Unknown error code" for any other.
QString parseCodeText(int code);

// -1 "Firmware file parse error <code>: <text>".
XwError parseError(int code);
XwError cannotOpen(const QString &path);
XwError readError();
XwError noValidSignature();
XwError noValidEnd();
XwError badPublicKey(const QString &source);

} // namespace FwErrors
