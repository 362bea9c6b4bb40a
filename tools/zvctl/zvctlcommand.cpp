/*
 * Runs zvctl's sub-commands through one base class. Each instance adds itself to a shared registry
 * when it is constructed, find() looks one up by name, and start() marks it as current before
 * calling its run(). Help comes from the command's own parser: parseArguments() adds -h/--help,
 * and when that option is set it calls showHelp(), which puts the current command's synopsis and
 * summary in front of Qt's text. usageError() then turns the stopped parse into exit 0 through
 * s_helpShown. help() uses the same path but sends the text into s_helpText. The output helpers
 * share one convention: JSON on stdout, one error line on stderr, and writers that do nothing once
 * an XwError is already set.
 */
#include "tools/zvctl/zvctlcommand.h"

#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "hlconfig/hlfile.h"

// The command whose synopsis and summary showHelp() prints; start() sets it and nothing resets it.
ZvctlCommand *ZvctlCommand::s_current = nullptr;
// Set once help has been shown, so usageError() returns Success instead of reporting the stopped
// parse as a failure.
bool ZvctlCommand::s_helpShown = false;
// While true, showHelp() stores its text in s_helpText instead of writing it to stdout; help()
// sets this flag and clears it again.
bool ZvctlCommand::s_helpToText = false;
QString ZvctlCommand::s_helpText;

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

// Linear search in registration order; if two commands share a name, the first one registered
// wins.
ZvctlCommand *ZvctlCommand::find(const QString &name)
{
    for (ZvctlCommand *command : registry()) {
        if (command->name() == name)
            return command;
    }
    return nullptr;
}

int ZvctlCommand::start(const QStringList &arguments)
{
    s_current = this;
    return run(arguments);
}

QString ZvctlCommand::help()
{
    // The command's own parser describes it: run it with --help, collecting
    // the text instead of printing it.
    s_helpToText = true;
    s_helpText.clear();
    start({m_name, QStringLiteral("--help")});
    // Both flags are cleared so that later parses print their help and report usage errors
    // normally again.
    s_helpToText = false;
    s_helpShown = false;
    return s_helpText;
}

QCommandLineOption ZvctlCommand::helpOption()
{
    return QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this command's help."));
}

int ZvctlCommand::showHelp(const QCommandLineParser &parser)
{
    QString text;
    if (s_current)
        text = QStringLiteral("Usage: zvctl %1\n%2\n").arg(s_current->synopsis(), s_current->summary());
    // Qt's help text less its own usage line, which names no command.
    const QString qtHelp = parser.helpText();
    // If no "\nOptions:" line is found, the text holds only the usage line and the summary.
    const qsizetype options = qtHelp.indexOf(QLatin1String("\nOptions:"));
    if (options >= 0)
        text += qtHelp.mid(options);
    s_helpShown = true;
    if (s_helpToText) {
        s_helpText = text;
        return Success;
    }
    XwError err;
    writeStdout(text.toLocal8Bit(), err);
    return err.isError() ? fail(err) : Success;
}

bool ZvctlCommand::parseArguments(QCommandLineParser &parser, const QStringList &arguments)
{
    const QCommandLineOption help = helpOption();
    parser.addOption(help);
    // A parse error returns false with parser.errorText() set; --help returns false with no error
    // text, and callers use that to tell the two apart.
    if (!parser.parse(arguments))
        return false;
    if (!parser.isSet(help))
        return true;
    showHelp(parser);
    return false;
}

static QByteArray toIndentedJson(const QJsonValue &value)
{
    if (value.isArray())
        return QJsonDocument(value.toArray()).toJson(QJsonDocument::Indented);
    if (value.isObject())
        return QJsonDocument(value.toObject()).toJson(QJsonDocument::Indented);
    // Scalars: wrap and strip the array brackets.
    QByteArray text = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    // For example, 42 becomes "[42]" with size 4, and mid(1, 2) leaves "42", followed by a
    // newline.
    return text.mid(1, text.size() - 2) + '\n';
}

int ZvctlCommand::printJson(const QJsonValue &value)
{
    XwError err;
    writeStdout(toIndentedJson(value), err);
    return err.isError() ? fail(err) : Success;
}

int ZvctlCommand::writeJson(const QJsonValue &value, const QString &path)
{
    if (path.isEmpty())
        return printJson(value);
    XwError err;
    writeOutput(path, toIndentedJson(value), err);
    return err.isError() ? fail(err) : Success;
}

void ZvctlCommand::writeStdout(const QByteArray &bytes, XwError &err)
{
    // An earlier error is kept and nothing is written, so several writes can share one XwError
    // that is checked once.
    if (err.isError())
        return;
    // A short write and a failed flush both count as errors; the message reports errno as it is at
    // that point.
    const size_t written = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    if (std::fflush(stdout) != 0 || written != size_t(bytes.size()))
        err = XwError(-1, QStringLiteral("zvctl"),
                      QStringLiteral("Cannot write to standard output: %1")
                          .arg(QString::fromLocal8Bit(std::strerror(errno))));
}

void ZvctlCommand::writeOutput(const QString &path, const QByteArray &bytes, XwError &err)
{
    if (err.isError())
        return;
    if (path == QLatin1String("-")) {
        writeStdout(bytes, err);
        return;
    }
    QString reason;
    if (HLFile::save(path, bytes, &reason) != HLFile::Result::Done)
        err = XwError(-1, QStringLiteral("zvctl"), QStringLiteral("Cannot write %1: %2").arg(path, reason));
}

int ZvctlCommand::fail(const XwError &error)
{
    // simplified() folds newlines and runs of spaces, so the report stays one line of the form
    // "error: TYPE CODE: text".
    const QString line = QStringLiteral("error: %1 %2: %3\n")
                             .arg(error.type())
                             .arg(error.code())
                             .arg(error.text().simplified());
    std::fputs(line.toLocal8Bit().constData(), stderr);
    return Failure;
}

int ZvctlCommand::usageError(const QString &message)
{
    // After --help the parse was stopped on purpose, so the command ends with exit 0 and prints no
    // message.
    if (s_helpShown)
        return Success;
    std::fputs(QStringLiteral("zvctl: %1\nTry 'zvctl --help'.\n").arg(message).toLocal8Bit().constData(),
               stderr);
    return UsageError;
}
