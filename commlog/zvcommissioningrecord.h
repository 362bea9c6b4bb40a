#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include "xwmeas/xwerror.h"

// One line of the commissioning log: what was done to which module, when,
// by which program, and how it ended. A plain value; every field but time,
// operation and the result may be empty (a module that did not say its
// serial, an operation without an image).
class ZvCommissioningRecord
{
public:
    // The operations, as the log names them.
    static QString write() { return QStringLiteral("write"); }
    static QString read() { return QStringLiteral("read"); }
    static QString reset() { return QStringLiteral("reset"); }
    static QString bootMode() { return QStringLiteral("boot-mode"); }
    static QString firmwareUpdate() { return QStringLiteral("firmware-update"); }

    ZvCommissioningRecord() = default;
    explicit ZvCommissioningRecord(const QString &operation) : operation(operation) {}

    bool isOk() const { return error.isSuccess(); }
    bool hasImage() const { return imageSize >= 0; }
    void setImage(qint64 size, quint32 crc32)
    {
        imageSize = size;
        imageCrc32 = crc32;
    }
    // Eight lower-case hex digits, as zvctl prints image checksums.
    QString imageCrc32Text() const;

    // The line's members. The module's identity is always there (empty when
    // unknown); the image only when there is one, the program's entry and
    // the firmware file only when set; the error is null on success.
    QJsonObject toJson() const;
    // The same members on one line without its newline, in a fixed order
    // (time first) so that a person reading the file finds them in place.
    QByteArray toLine() const;
    // False when `json` is not a record: time, operation and result are
    // required, and "error" must hold a non-zero code exactly when the
    // result is "error". Unknown members are ignored.
    static bool fromJson(const QJsonObject &json, ZvCommissioningRecord &out);

    // UTC, with milliseconds.
    QDateTime time;
    QString operation;
    QString serial;
    QString type;
    QString address;
    QString firmwareVersion;
    // -1: no image (reset, boot mode, firmware update).
    qint64 imageSize = -1;
    quint32 imageCrc32 = 0;
    XwError error;
    // Which program did it ("ZV Configurator", "zvctl") and, in the
    // configurator, the document's entry ("Device3").
    QString program;
    QString instance;
    // Firmware update: the file, its version, and the version the module
    // reported afterwards (empty when it did not come back).
    QString firmwareFile;
    QString firmwareFileVersion;
    QString firmwareVersionAfter;
};
