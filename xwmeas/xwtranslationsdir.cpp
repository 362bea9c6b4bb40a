/*
 * Picks the translations folder beside the program when it exists. Otherwise it uses the installed
 * path under share, one level up, with .. resolved by cleanPath.
 */
#include "xwmeas/xwtranslationsdir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString XwTranslationsDir::path()
{
    const QString appDir = QCoreApplication::applicationDirPath();
    const QString beside = appDir + QStringLiteral("/translations");
    if (QFileInfo(beside).isDir())
        return beside;
    return QDir::cleanPath(appDir + QStringLiteral("/../share/zvconfigurator/translations"));
}
