/*
 * Builds the XwError values of firmware file failures; every one shares the Type string, carries a
 * negative file code and has a message translated in one context. Parse codes answered by the push
 * parser are mapped to texts through a table and embedded in the single ParseError message, so the
 * file code stays -1 and the parse code appears only in the text.
 */
#include "firmware/fwerrors.h"

#include <QCoreApplication>

namespace FwErrors {

// Must equal the context literal given to every QT_TRANSLATE_NOOP here, or lookups would miss the
// texts that lupdate extracted.
static const char Context[] = "QFerroFwErrors";

// QCoreApplication::translate returns the source text when no translation is installed.
static QString tr(const char *text)
{
    return QCoreApplication::translate(Context, text);
}

// Every error uses the same type string; callers tell them apart by code.
static XwError make(int code, const QString &message)
{
    return XwError(code, QString::fromLatin1(Type), message);
}

// Linear search; a code absent from the table, such as 0 or a file code like -1, falls through to
// the unknown text.
QString parseCodeText(int code)
{
    // Kept as a table so that lupdate sees every text in its context.
    static const struct {
        int code;
        const char *text;
    } texts[] = {
        {UserProcessError, QT_TRANSLATE_NOOP("QFerroFwErrors", "User process error")},
        {InvalidFileType, QT_TRANSLATE_NOOP("QFerroFwErrors", "Invalid firmware file type")},
        {UnsupportedFormat, QT_TRANSLATE_NOOP("QFerroFwErrors", "Unsupported firmware file format")},
        {InvalidOptionSize, QT_TRANSLATE_NOOP("QFerroFwErrors", "Invalid option data size")},
        {UnsupportedCriticalType, QT_TRANSLATE_NOOP("QFerroFwErrors", "Unsupported critical option type")},
        {UnsupportedCriticalSize, QT_TRANSLATE_NOOP("QFerroFwErrors", "Unsupported critical option size")},
        {UnsupportedPrefixFormat, QT_TRANSLATE_NOOP("QFerroFwErrors", "Unsupported data prefix format")},
        {InvalidPrefixSize, QT_TRANSLATE_NOOP("QFerroFwErrors", "Invalid data prefix size")},
        {InvalidPrefixInfo, QT_TRANSLATE_NOOP("QFerroFwErrors", "Invalid data prefix information")},
        {UnsupportedSuffixSize, QT_TRANSLATE_NOOP("QFerroFwErrors", "Unsupported data suffix size")},
        {InvalidSuffixSize, QT_TRANSLATE_NOOP("QFerroFwErrors", "Invalid data suffix size")},
        {InvalidDataHash, QT_TRANSLATE_NOOP("QFerroFwErrors", "Invalid firmware data hash")},
        {NoValidEndRecord, QT_TRANSLATE_NOOP("QFerroFwErrors", "Valid end of firmware file is not found")},
        {BadSignature, QT_TRANSLATE_NOOP("QFerroFwErrors", "Bad file signature")},
        {NestedDecryption, QT_TRANSLATE_NOOP("QFerroFwErrors", "Neted decryption is not supported")},
        {UnsupportedDecryptionFormat, QT_TRANSLATE_NOOP("QFerroFwErrors", "Unsupported decryption prefix format")},
        {UnsupportedDecryptionAlgorithm, QT_TRANSLATE_NOOP("QFerroFwErrors", "Unsupported decryption algorithm")},
        {InvalidDecryptionPrefixSize, QT_TRANSLATE_NOOP("QFerroFwErrors", "Invalid decryption prefix size")},
        {InvalidDecryptionPrefixInfo, QT_TRANSLATE_NOOP("QFerroFwErrors", "Invalid decryption prefix information")},
        {InvalidDecryptionTagSize, QT_TRANSLATE_NOOP("QFerroFwErrors", "Invalid decryption tag size")},
        {DecryptionAuthFailed, QT_TRANSLATE_NOOP("QFerroFwErrors", "Decryption authentication failed")},
        {TruncatedData, QT_TRANSLATE_NOOP("QFerroFwErrors", "Truncated file data")},
        {UnexpectedEnd, QT_TRANSLATE_NOOP("QFerroFwErrors", "Unexpected end of file")},
    };
    // The enum's codes are distinct, so at most one entry matches.
    for (const auto &entry : texts) {
        if (entry.code == code)
            return tr(entry.text);
    }
    return tr(QT_TRANSLATE_NOOP("QFerroFwErrors", "Unknown error code"));
}

// parseError(-212) gives code -1 with the message "Firmware file parse error -212: Invalid
// firmware data hash".
XwError parseError(int code)
{
    return make(ParseError, tr(QT_TRANSLATE_NOOP("QFerroFwErrors", "Firmware file parse error %1: %2"))
                                .arg(code)
                                .arg(parseCodeText(code)));
}

XwError cannotOpen(const QString &path)
{
    return make(CannotOpen, tr(QT_TRANSLATE_NOOP("QFerroFwErrors", "Cannot open firmware file: %1")).arg(path));
}

XwError readError()
{
    return make(ReadError, tr(QT_TRANSLATE_NOOP("QFerroFwErrors", "Firmware file read error")));
}

XwError noValidSignature()
{
    return make(NoValidSignature, tr(QT_TRANSLATE_NOOP("QFerroFwErrors", "No valid firmware file signature found")));
}

XwError noValidEnd()
{
    return make(NoValidEnd, tr(QT_TRANSLATE_NOOP("QFerroFwErrors", "No valid end of firmware file found")));
}

// source is inserted into the message as given.
XwError badPublicKey(const QString &source)
{
    return make(BadPublicKey,
                tr(QT_TRANSLATE_NOOP("QFerroFwErrors", "Cannot load firmware signing key: %1")).arg(source));
}

} // namespace FwErrors
