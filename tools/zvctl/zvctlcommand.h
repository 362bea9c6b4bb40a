#pragma once

#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include "xwmeas/xwerror.h"

class QCommandLineOption;
class QCommandLineParser;

// One sub-command of zvctl. Each command is a static instance in a file of its
// own; constructing it registers it, so adding a command touches one file.
class ZvctlCommand
{
public:
    // Differs: the comparisons (doc-diff, modules-diff) found a difference,
    // or a check (doc-check) found a problem.
    enum ExitCode { Success = 0, Failure = 1, UsageError = 2, Differs = 3 };

    ZvctlCommand(const QString &name, const QString &synopsis, const QString &summary);
    virtual ~ZvctlCommand() = default;

    QString name() const { return m_name; }
    QString synopsis() const { return m_synopsis; }
    QString summary() const { return m_summary; }

    // `arguments` starts with the command name (as QCommandLineParser expects).
    virtual int run(const QStringList &arguments) = 0;
    // Runs the command as the current one (whose help -h/--help prints).
    int start(const QStringList &arguments);
    // The command's help: usage line, summary, options and arguments, as
    // `zvctl COMMAND --help` prints it.
    QString help();

    // parser.parse() with -h/--help added. On --help the current command's
    // help is printed and false returned, and usageError() then ends the
    // command quietly with exit 0: every command's options are described by
    // the same parser that reads them, so the help never drifts from them.
    static bool parseArguments(QCommandLineParser &parser, const QStringList &arguments);
    // For a parser read elsewhere: the option, and printing the help.
    static QCommandLineOption helpOption();
    static int showHelp(const QCommandLineParser &parser);

    static const QList<ZvctlCommand *> &all();
    static ZvctlCommand *find(const QString &name);

    // The output convention every command follows.
    static int printJson(const QJsonValue &value);            // stdout, exit 0
    // To the -o path: "" or "-" is stdout, else the file (see writeOutput).
    static int writeJson(const QJsonValue &value, const QString &path);
    static int fail(const XwError &error);                    // one stderr line, exit 1
    static int usageError(const QString &message);            // stderr, exit 2

    // The bytes of an -o output: "-" is stdout; a regular file (or a new
    // one) is replaced atomically; devices and FIFOs are written straight.
    // A short write is the error.
    static void writeOutput(const QString &path, const QByteArray &bytes, XwError &err);
    static void writeStdout(const QByteArray &bytes, XwError &err);

private:
    static QList<ZvctlCommand *> &registry();
    static ZvctlCommand *s_current;
    static bool s_helpShown;
    static bool s_helpToText;
    static QString s_helpText;

    QString m_name;
    QString m_synopsis;
    QString m_summary;
};
