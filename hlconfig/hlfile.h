#pragma once

#include <QByteArray>
#include <QString>

// Whole-file input and output as the program's files need it. Inputs are read
// in bounded steps up to a limit, so a device or an endless stream named as a
// file cannot exhaust memory. Outputs are saved atomically (written beside the
// target and renamed over it) where the target is a regular file or does not
// exist yet, and written straight into anything else: renaming over a device
// or a FIFO would replace it with a regular file.
class HLFile
{
public:
    enum class Result { Done, CannotOpen, CannotRead, TooLarge, CannotCreate, CannotWrite };

    // Configuration files and the JSON the tools read stay far below this.
    static constexpr qint64 MaxInputSize = qint64(64) << 20;

    // `bytes` is filled only on Done; `reason` (optional) gets the system's words.
    static Result read(const QString &path, qint64 maxSize, QByteArray &bytes, QString *reason = nullptr);
    static Result save(const QString &path, const QByteArray &bytes, QString *reason = nullptr);
};
