#pragma once

#include <QString>
#include <QStringList>

#include "firmware/firmwarerequirement.h"
#include "firmware/fwrsapublickey.h"
#include "fwupdate/firmwarefilerecord.h"
#include "xwmeas/xwerror.h"

// Where firmware files are looked for and which one fits a module.
class FirmwareFileSearch
{
public:
    // "*.zfw".
    static QString nameFilter();

    // The folders searched, in order, each once: every non-empty "Path" of
    // the "FirmwareDirs" array in `appDir`/firmware.dirs (an INI file); the
    // user's data folder (~/.local/share/zvconfigurator/firmware); the
    // system's data folders (/usr/local/share/..., /usr/share/zvconfigurator/
    // firmware: $XDG_DATA_DIRS); last `appDir`/firmware, but only when the
    // program runs from a build tree (an installed /usr/bin/firmware is no
    // place for files).
    static QStringList directories(const QString &appDir);

    // Whether `appDir` is the bin folder of this project's build tree: its
    // CMakeCache.txt names the project, beside the folder or one above it.
    static bool isBuildTree(const QString &appDir);

    // Every file under the directories (recursively) whose name matches and
    // that parses; with absolute paths. Files that fail are skipped.
    static FirmwareFileRecords findFiles(const QStringList &dirs, const FwRsaPublicKey &key);

    // The one file given: its record (path unchanged), or `err`.
    static FirmwareFileRecords loadFile(const QString &path, const FwRsaPublicKey &key, XwError &err);

    // The index of the newest file that matches `req` (the first of equal
    // versions), or -1.
    static int chooseFile(const FirmwareFileRecords &files, const FirmwareRequirement &req);
};
