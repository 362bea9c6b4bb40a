#include "fwupdate/firmwarefilesearch.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSettings>

#include "firmware/firmwarefileparser.h"
#include "firmware/firmwareversion.h"

QString FirmwareFileSearch::nameFilter()
{
    return QStringLiteral("*.") + QStringLiteral("zfw");
}

QStringList FirmwareFileSearch::directories(const QString &appDir)
{
    QStringList dirs{appDir + QStringLiteral("/firmware")};
    const QString listFile = appDir + QStringLiteral("/firmware.dirs");
    if (!QFileInfo::exists(listFile))
        return dirs;
    QSettings list(listFile, QSettings::IniFormat);
    const int count = list.beginReadArray(QStringLiteral("FirmwareDirs"));
    for (int i = 0; i < count; ++i) {
        list.setArrayIndex(i);
        const QString path = list.value(QStringLiteral("Path")).toString();
        if (!path.isEmpty())
            dirs << path;
    }
    list.endArray();
    return dirs;
}

FirmwareFileRecords FirmwareFileSearch::findFiles(const QStringList &dirs, const FwRsaPublicKey &key)
{
    FirmwareFileRecords files;
    for (const QString &dir : dirs) {
        QDirIterator it(dir, {nameFilter()}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = QFileInfo(it.next()).absoluteFilePath();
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
    if (err.isError())
        return {};
    FirmwareInfo info;
    parseFirmwareFile(path, key, err, info);
    if (err.isError())
        return {};
    return {{info, path}};
}

int FirmwareFileSearch::chooseFile(const FirmwareFileRecords &files, const FirmwareRequirement &req)
{
    int chosen = -1;
    for (int i = 0; i < files.size(); ++i) {
        if (!matchesRequirement(files[i].info, req))
            continue;
        if (chosen < 0 || compareVersions(files[i].info.version, files[chosen].info.version) > 0)
            chosen = i;
    }
    return chosen;
}
