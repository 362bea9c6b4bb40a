/*
 * Finds a simulated module's boot-mode marker file in a state directory and writes the firmware
 * hand-over file beside it. `find` must return true before `handOver` is used, because `handOver`
 * builds its path from the base that `find` stores in `m_base`.
 */
#include "tools/zvferrosim/ferrosimbootdevice.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

QString FerroSimBootDevice::fileName(const QString &serial)
{
    // The same name the module simulator gives its files.
    QString name;
    // Each character other than an ASCII letter, an ASCII digit, '-' or '_' becomes '_'. For
    // example, serial "AB 12/x" gives "AB_12_x", and a non-ASCII letter such as 'é' also becomes
    // '_'.
    for (QChar c : serial)
        name += (c.isLetterOrNumber() && c.unicode() < 128) || c == QLatin1Char('-') || c == QLatin1Char('_')
                    ? c
                    : QLatin1Char('_');
    return name;
}

// Reads at most 256 bytes and trims them, so a trailing newline in the marker does not spoil the
// comparison. A missing or unreadable file gives an empty string.
static QString markerAddress(const QString &path)
{
    QFile marker(path);
    if (!marker.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(marker.read(256)).trimmed();
}

bool FerroSimBootDevice::find(const QString &stateDir, const QString &address, const QString &serial)
{
    const QDir dir(stateDir);
    // With a serial given, only that module's marker is checked, and its address must still match.
    if (!serial.isEmpty()) {
        const QString base = dir.filePath(fileName(serial));
        if (markerAddress(base + QStringLiteral(".boot")) != address)
            return false;
        m_base = base;
        return true;
    }
    // Without a serial, the first marker in name order whose address matches is taken.
    const QStringList markers = dir.entryList({QStringLiteral("*.boot")}, QDir::Files, QDir::Name);
    for (const QString &marker : markers) {
        if (markerAddress(dir.filePath(marker)) == address) {
            // chopped(5) drops ".boot", which leaves the state directory path plus NAME.
            m_base = dir.filePath(marker.chopped(5));
            return true;
        }
    }
    return false;
}

bool FerroSimBootDevice::handOver(const QString &version) const
{
    QSaveFile file(m_base + QStringLiteral(".fwupdate"));
    const QByteArray bytes = version.toUtf8() + '\n';
    // QSaveFile replaces NAME.fwupdate only on commit, so the module never reads a partial
    // version. A short write returns false before commit is reached.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}
