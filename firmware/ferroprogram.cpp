/*
 * Reads the boot utility settings from the configurator's INI file in the user scope, opening it
 * afresh on each call, so edits to the file apply at the next call. It also turns a program name
 * into an absolute path of an executable.
 */
#include "firmware/ferroprogram.h"

#include "firmware/qferrorun.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

static QSettings configuratorSettings()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Norvel"),
                     QStringLiteral("ZV Configurator"));
}

QString FerroProgram::configured()
{
    QSettings settings = configuratorSettings();
    const QString program = settings.value(QLatin1String(SettingKey)).toString().trimmed();
    // A value of only spaces counts as empty and gives the default.
    return program.isEmpty() ? QString::fromLatin1(DefaultProgram) : program;
}

QString FerroProgram::resolve(const QString &program)
{
    if (program.isEmpty())
        return {};
    // For example, "./bin/ferro" is checked as a file relative to the working directory, while
    // "ferro" is searched for in PATH.
    if (program.contains(QLatin1Char('/'))) {
        const QFileInfo info(program);
        return info.isFile() && info.isExecutable() ? info.absoluteFilePath() : QString();
    }
    const QString found = QStandardPaths::findExecutable(program);
    return found.isEmpty() ? QString() : QFileInfo(found).absoluteFilePath();
}

int FerroProgram::stallTimeoutMs()
{
    bool ok = false;
    const int ms = configuratorSettings().value(QLatin1String(StallTimeoutKey)).toInt(&ok);
    // A non-numeric, zero or negative value such as "abc" or "0" falls back to the runner's
    // default.
    return ok && ms > 0 ? ms : QFerroRun::DefaultStallTimeoutMs;
}
