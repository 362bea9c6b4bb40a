/*
 * Builds paths to the fixture and key files under tests/firmware of the source tree named by the
 * ZV_SOURCE_DIR variable, reads them, and gives the FirmwareInfo the sample metafile is expected
 * to yield.
 */
#pragma once

#include <QByteArray>
#include <QFile>
#include <QProcessEnvironment>
#include <QString>

#include "firmware/firmwareinfo.h"
#include "firmware/fwrsapublickey.h"

// Paths of the committed fixtures and keys, and what the sample metafile says.
namespace FwFixtures {

inline QString dir(const QString &sub)
{
    // An unset ZV_SOURCE_DIR leaves a path that starts at "/tests/firmware/", so initTestCase in
    // the parser test fails at once.
    return QProcessEnvironment::systemEnvironment().value(QStringLiteral("ZV_SOURCE_DIR"))
           + QStringLiteral("/tests/firmware/") + sub;
}

inline QString fixture(const QString &name)
{
    return dir(QStringLiteral("fixtures/")) + name;
}

inline QString keyPath(const QString &name)
{
    return dir(QStringLiteral("keys/")) + name;
}

inline QByteArray read(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened reads as empty, so key() then gets an empty PEM.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline FwRsaPublicKey key(const QString &name)
{
    return FwRsaPublicKey::fromPem(read(keyPath(name)));
}

inline FirmwareInfo sampleInfo()
{
    FirmwareInfo info;
    // Bounds of -1 fit any revision; the second entry fits variant b of revisions 2 to 5, as
    // tst_firmwarematch checks.
    info.devices = {{QStringLiteral("ZV-AM8"), QString(), -1, -1}, {QStringLiteral("ZV-RM4"), QStringLiteral("b"), 2, 5}};
    info.auxNames = QStringList{QStringLiteral("boot")};
    info.fwTypes = QStringList{QStringLiteral("main")};
    info.versionText = QStringLiteral("1.4.2");
    info.version = {1, 4, 2};
    return info;
}

} // namespace FwFixtures
