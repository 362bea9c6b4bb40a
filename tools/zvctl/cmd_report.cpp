// zvctl report DOC -o FILE.pdf|FILE.html [--language LANG]: the printable
// report of a configuration document. Drawing it takes Qt Gui, which zvctl
// does not link, so zvreport (installed beside zvctl) draws it; its output
// and exit code are passed through unchanged.
#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

#include "tools/zvctl/zvctlcommand.h"
#include "tools/zvreport/zvreportarguments.h"

namespace {

// A 200-module report takes seconds; this only stops a hung program.
constexpr int FinishTimeoutMs = 10 * 60 * 1000;

XwError error(const QString &message)
{
    return XwError(-1, QStringLiteral("zvctl"), message);
}

class ReportCommand : public ZvctlCommand
{
public:
    ReportCommand()
        : ZvctlCommand(QStringLiteral("report"), QStringLiteral("report DOC -o FILE.pdf|FILE.html [--language LANG]"),
                       QStringLiteral("Write the printable report of a configuration file as PDF or HTML"))
    {
    }

    int run(const QStringList &arguments) override
    {
        QCommandLineParser parser;
        const QCommandLineOption help = helpOption();
        parser.addOption(help);
        ZvReportArguments::Values values;
        const QString usage = ZvReportArguments::parse(parser, arguments, values);
        if (parser.isSet(help))
            return showHelp(parser);
        if (!usage.isEmpty())
            return usageError(QStringLiteral("report ") + usage);

        const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/zvreport");
        if (!QFileInfo(program).isExecutable())
            return fail(error(QStringLiteral("zvreport is not installed beside zvctl (%1)").arg(program)));
        QStringList args{values.doc, QStringLiteral("-o"), values.output};
        if (!values.language.isEmpty())
            args << QStringLiteral("--language") << values.language;

        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        process.start(program, args);
        process.closeWriteChannel();
        if (!process.waitForStarted())
            return fail(error(QStringLiteral("Cannot start %1: %2").arg(program, process.errorString())));
        if (!process.waitForFinished(FinishTimeoutMs)) {
            process.kill();
            process.waitForFinished();
            return fail(error(QStringLiteral("zvreport did not finish within %1 s").arg(FinishTimeoutMs / 1000)));
        }
        if (process.exitStatus() != QProcess::NormalExit)
            return fail(error(QStringLiteral("zvreport stopped abnormally")));
        return process.exitCode();
    }
};

ReportCommand command;

} // namespace
