#include "firmware/ferroprogram.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

QString FerroProgram::configured()
{
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Norvel"),
                       QStringLiteral("ZV Configurator"));
    const QString program = settings.value(QLatin1String(SettingKey)).toString().trimmed();
    return program.isEmpty() ? QString::fromLatin1(DefaultProgram) : program;
}

QString FerroProgram::resolve(const QString &program)
{
    if (program.isEmpty())
        return {};
    if (program.contains(QLatin1Char('/'))) {
        const QFileInfo info(program);
        return info.isFile() && info.isExecutable() ? info.absoluteFilePath() : QString();
    }
    const QString found = QStandardPaths::findExecutable(program);
    return found.isEmpty() ? QString() : QFileInfo(found).absoluteFilePath();
}
