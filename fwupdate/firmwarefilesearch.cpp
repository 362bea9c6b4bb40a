/*
 * Finds firmware files and picks one for a module. directories builds the ordered, de-duplicated
 * list of folders, findFiles walks each folder recursively and keeps the files that match the name
 * filter and parse against the key, and chooseFile returns the index of the newest record that
 * meets a requirement. loadFile puts one named file into the same record list, so a single file
 * and a search feed chooseFile alike.
 */
#include "fwupdate/firmwarefilesearch.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include "firmware/firmwarefileparser.h"
#include "firmware/firmwareversion.h"

QString FirmwareFileSearch::nameFilter()
{
    return QStringLiteral("*.") + QStringLiteral("zfw");
}

QStringList FirmwareFileSearch::directories(const QString &appDir)
{
    QStringList dirs;
    const auto add = [&dirs](const QString &path) {
        // A folder named twice (a list entry that is also a data folder)
        // would list its files twice.
        const QString clean = QDir::cleanPath(path);
        // Entries are compared after cleanPath, so "a/b/" and "a//b" count once; an empty entry,
        // such as a missing "Path" value, is dropped.
        if (!path.isEmpty() && !dirs.contains(clean))
            dirs << clean;
    };
    const QString listFile = appDir + QStringLiteral("/firmware.dirs");
    if (QFileInfo::exists(listFile)) {
        QSettings list(listFile, QSettings::IniFormat);
        // beginReadArray returns the size stored in the file, so an array missing from the file
        // reads no entries.
        const int count = list.beginReadArray(QStringLiteral("FirmwareDirs"));
        for (int i = 0; i < count; ++i) {
            list.setArrayIndex(i);
            add(list.value(QStringLiteral("Path")).toString());
        }
        list.endArray();
    }
    // The user's data folder comes first in the standard locations, then
    // the system's.
    const QString sub = QStringLiteral("/zvconfigurator/firmware");
    const QString user = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (!user.isEmpty())
        add(user + sub);
    // standardLocations lists the writable location first, so the user's folder comes up again
    // here and is dropped by the check in add.
    for (const QString &data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        add(data + sub);
    if (isBuildTree(appDir))
        add(appDir + QStringLiteral("/firmware"));
    return dirs;
}

bool FirmwareFileSearch::isBuildTree(const QString &appDir)
{
    // The cache may sit in the bin folder itself or in the folder above it, as for build/bin with
    // build/CMakeCache.txt.
    for (const QString &dir : {appDir, appDir + QStringLiteral("/..")}) {
        QFile cache(QDir::cleanPath(dir + QStringLiteral("/CMakeCache.txt")));
        if (!cache.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        while (!cache.atEnd()) {
            // readLine keeps the newline; trimmed removes it and any surrounding spaces before the
            // exact comparison.
            if (cache.readLine().trimmed() == "CMAKE_PROJECT_NAME:STATIC=ZvConfigurator")
                return true;
        }
    }
    return false;
}

FirmwareFileRecords FirmwareFileSearch::findFiles(const QStringList &dirs, const FwRsaPublicKey &key)
{
    FirmwareFileRecords files;
    for (const QString &dir : dirs) {
        QDirIterator it(dir, {nameFilter()}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            // Stored as an absolute path, so the record does not depend on the current directory.
            const QString path = QFileInfo(it.next()).absoluteFilePath();
            // A fresh error for each file, so one file that fails does not stop the files after
            // it.
            XwError err;
            FirmwareInfo info;
            parseFirmwareFile(path, key, err, info);
            if (err.isSuccess())
                files.append({info, path});
        }
    }
    return files;
}

FirmwareFileRecords FirmwareFileSearch::loadFile(const QString &path, const FwRsaPublicKey &key, XwError &err)
{
    // An error already in err makes this return no records without reading the file.
    if (err.isError())
        return {};
    FirmwareInfo info;
    parseFirmwareFile(path, key, err, info);
    if (err.isError())
        return {};
    // The path is kept as given, not made absolute.
    return {{info, path}};
}

int FirmwareFileSearch::chooseFile(const FirmwareFileRecords &files, const FirmwareRequirement &req)
{
    int chosen = -1;
    for (int i = 0; i < files.size(); ++i) {
        if (!matchesRequirement(files[i].info, req))
            continue;
        // The strict comparison keeps the earlier of equal versions: for versions 1.2, 1.3 and 1.3
        // that all match, index 1 is chosen.
        if (chosen < 0 || compareVersions(files[i].info.version, files[chosen].info.version) > 0)
            chosen = i;
    }
    return chosen;
}
