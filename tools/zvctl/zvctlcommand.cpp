#include "tools/zvctl/zvctlcommand.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <cstdio>

ZvctlCommand::ZvctlCommand(const QString &name, const QString &synopsis, const QString &summary)
    : m_name(name), m_synopsis(synopsis), m_summary(summary)
{
    registry().append(this);
}

QList<ZvctlCommand *> &ZvctlCommand::registry()
{
    // Function-local so that registration works whatever the static init order.
    static QList<ZvctlCommand *> commands;
    return commands;
}

const QList<ZvctlCommand *> &ZvctlCommand::all()
{
    return registry();
}

ZvctlCommand *ZvctlCommand::find(const QString &name)
{
    for (ZvctlCommand *command : registry()) {
        if (command->name() == name)
            return command;
    }
    return nullptr;
}

static QByteArray toIndentedJson(const QJsonValue &value)
{
    if (value.isArray())
        return QJsonDocument(value.toArray()).toJson(QJsonDocument::Indented);
    if (value.isObject())
        return QJsonDocument(value.toObject()).toJson(QJsonDocument::Indented);
    // Scalars: wrap and strip the array brackets.
    QByteArray text = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return text.mid(1, text.size() - 2) + '\n';
}

int ZvctlCommand::printJson(const QJsonValue &value)
{
    const QByteArray text = toIndentedJson(value);
    std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
    std::fflush(stdout);
    return Success;
}

int ZvctlCommand::writeJson(const QJsonValue &value, const QString &path)
{
    if (path.isEmpty() || path == QLatin1String("-"))
        return printJson(value);
    // Never leave a half-written file behind.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(toIndentedJson(value)) < 0 || !file.commit())
        return fail(XwError(-1, QStringLiteral("zvctl"),
                            QStringLiteral("Cannot write %1: %2").arg(path, file.errorString())));
    return Success;
}

int ZvctlCommand::fail(const XwError &error)
{
    const QString line = QStringLiteral("error: %1 %2: %3\n")
                             .arg(error.type())
                             .arg(error.code())
                             .arg(error.text().simplified());
    std::fputs(line.toLocal8Bit().constData(), stderr);
    return Failure;
}

int ZvctlCommand::usageError(const QString &message)
{
    std::fputs(QStringLiteral("zvctl: %1\nTry 'zvctl --help'.\n").arg(message).toLocal8Bit().constData(),
               stderr);
    return UsageError;
}
