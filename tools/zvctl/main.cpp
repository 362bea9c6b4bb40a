// zvctl: the configurator's libraries from the command line. Every command
// prints JSON on success (exit 0), exactly one "error: ..." line on failure
// (exit 1), and a usage message on bad arguments (exit 2). `--help-all`
// adds every command's own help: the manual page is made from it.
#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

#include "tools/zvctl/zvctlcommand.h"
#include "zvversion.h"

// Builds the general help: usage, the output and exit-code rules, then one synopsis and summary
// per command in ZvctlCommand::all() order. With all set, each command's full help follows.
static QString helpText(bool all)
{
    QString text;
    QTextStream out(&text);
    out << "Usage: zvctl <command> [options]\n"
        << "       zvctl <command> --help\n"
        << "       zvctl --help | --help-all | --version\n\n"
        << "Output: JSON on stdout and exit 0 on success; one line\n"
        << "\"error: <type> <code>: <message>\" on stderr and exit 1 on failure;\n"
        << "exit 2 on a usage error; doc-diff and modules-diff exit 3 when\n"
        << "something differs (their JSON names every difference), doc-check\n"
        << "when it finds a problem (its JSON lists every one).\n\nCommands:\n";
    for (const ZvctlCommand *command : ZvctlCommand::all())
        out << "  " << command->synopsis() << "\n      " << command->summary() << "\n";
    if (all) {
        for (ZvctlCommand *command : ZvctlCommand::all())
            out << "\n" << command->help();
    }
    return text;
}

// Dispatches on the first argument. The help forms and --version are handled here; anything else
// must name a command, which receives the remaining arguments starting with its own name.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Norvel"));
    QCoreApplication::setApplicationName(QStringLiteral("zvctl"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZV_VERSION_TEXT));

    const QStringList args = QCoreApplication::arguments();
    // A bare zvctl is a usage error (exit 2), not a request for help.
    if (args.size() < 2)
        return ZvctlCommand::usageError(QStringLiteral("no command given"));

    const QString first = args.at(1);
    // "help CMD" becomes "CMD --help", so the command prints its own help. A plain "help", or
    // "help" followed by two or more words, falls through to the general help below.
    if (first == QLatin1String("help") && args.size() == 3) {
        ZvctlCommand *command = ZvctlCommand::find(args.at(2));
        if (!command)
            return ZvctlCommand::usageError(QStringLiteral("unknown command '%1'").arg(args.at(2)));
        // The command name comes first, the same shape that args.mid(1) gives at the end of main.
        return command->start({command->name(), QStringLiteral("--help")});
    }
    const bool all = first == QLatin1String("--help-all");
    if (all || first == QLatin1String("--help") || first == QLatin1String("-h") || first == QLatin1String("help")) {
        // The help text is converted to the local 8-bit encoding for stdout.
        std::fputs(helpText(all).toLocal8Bit().constData(), stdout);
        return ZvctlCommand::Success;
    }
    if (first == QLatin1String("--version") || first == QLatin1String("-v")) {
        // String literal concatenation here works only because ZV_VERSION_TEXT expands to a string
        // literal.
        std::fputs("zvctl " ZV_VERSION_TEXT "\n", stdout);
        return ZvctlCommand::Success;
    }

    ZvctlCommand *command = ZvctlCommand::find(first);
    if (!command)
        return ZvctlCommand::usageError(QStringLiteral("unknown command '%1'").arg(first));
    // args.mid(1) drops the program path, so start receives the command name followed by its
    // options.
    return command->start(args.mid(1));
}
