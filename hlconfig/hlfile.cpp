#include "hlconfig/hlfile.h"

#include <QFile>
#include <QSaveFile>

#include <filesystem>

namespace {

constexpr qint64 ReadStep = qint64(1) << 20;

HLFile::Result fail(HLFile::Result result, const QString &why, QString *reason)
{
    if (reason)
        *reason = why;
    return result;
}

// Devices, FIFOs and sockets take the bytes as they come; there is nothing
// to keep intact and no directory entry to replace.
HLFile::Result writeStraight(const QString &path, const QByteArray &bytes, QString *reason)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(HLFile::Result::CannotCreate, file.errorString(), reason);
    if (file.write(bytes) != bytes.size())
        return fail(HLFile::Result::CannotWrite, file.errorString(), reason);
    file.close();
    if (file.error() != QFileDevice::NoError)
        return fail(HLFile::Result::CannotWrite, file.errorString(), reason);
    return HLFile::Result::Done;
}

} // namespace

HLFile::Result HLFile::read(const QString &path, qint64 maxSize, QByteArray &bytes, QString *reason)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(Result::CannotOpen, file.errorString(), reason);
    // A regular file tells its size; refuse a large one before reading it.
    if (!file.isSequential() && file.size() > maxSize)
        return fail(Result::TooLarge, QString(), reason);
    QByteArray data;
    for (;;) {
        const QByteArray chunk = file.read(qMin(ReadStep, maxSize + 1 - data.size()));
        if (file.error() != QFileDevice::NoError)
            return fail(Result::CannotRead, file.errorString(), reason);
        if (chunk.isEmpty())
            break;
        data += chunk;
        if (data.size() > maxSize)
            return fail(Result::TooLarge, QString(), reason);
    }
    bytes = data;
    return Result::Done;
}

HLFile::Result HLFile::save(const QString &path, const QByteArray &bytes, QString *reason)
{
    std::error_code ec;
    const auto status = std::filesystem::status(QFile::encodeName(path).toStdString(), ec);
    if (std::filesystem::is_directory(status))
        return fail(Result::CannotCreate, QStringLiteral("Is a directory"), reason);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        return writeStraight(path, bytes, reason);

    QSaveFile file(path);
    // Never fall back to writing the target in place: the old file must
    // survive a full disk or a crash.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return fail(Result::CannotCreate, file.errorString(), reason);
    if (file.write(bytes) != bytes.size()) {
        const QString why = file.errorString();
        file.cancelWriting();
        return fail(Result::CannotWrite, why, reason);
    }
    if (!file.commit())
        return fail(Result::CannotWrite, file.errorString(), reason);
    return Result::Done;
}
