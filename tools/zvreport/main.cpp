// zvreport DOC -o FILE.pdf|FILE.html [--language LANG]: the printable report
// of a configuration document, in the format the output's suffix names. It
// follows zvctl's conventions, since `zvctl report` passes its output and
// exit code through: JSON on stdout and exit 0 on success, one line
// "error: <type> <code>: <message>" on stderr and exit 1 on failure, a
// usage message and exit 2 on bad arguments. It needs no display: it runs
// on the offscreen platform unless told otherwise.
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTranslator>

#include <cstdio>

#include "hlconfig/hlconfig.h"
#include "report/reportbuilder.h"
#include "report/reportexport.h"
#include "tools/zvreport/zvreportarguments.h"
#include "xwmeas/xwtranslationsdir.h"
#include "zvversion.h"

namespace {

constexpr int Failure = 1;
constexpr int UsageError = 2;

int usageError(const QString &message)
{
    std::fputs(qPrintable(QStringLiteral("zvreport: %1\nTry 'zvreport --help'.\n").arg(message)), stderr);
    return UsageError;
}

int fail(const XwError &error)
{
    std::fputs(qPrintable(QStringLiteral("error: %1 %2: %3\n")
                              .arg(error.type())
                              .arg(error.code())
                              .arg(error.text().simplified())),
               stderr);
    return Failure;
}

// The catalogues of the texts a report holds, from the program's translations
// folder; a language without them stays in English.
QLocale loadTranslations(const QString &language)
{
    const QLocale locale = language.isEmpty() ? QLocale::system() : QLocale(language);
    const QString dir = XwTranslationsDir::path();
    for (const char *name : {"qt", "xwmeas", "xwmeashl", "zvreport"}) {
        auto *translator = new QTranslator(qApp);
        if (translator->load(locale, QLatin1String(name), QStringLiteral("_"), dir))
            QCoreApplication::installTranslator(translator);
        else
            delete translator;
    }
    return locale;
}

// Qt's own notes (a missing runtime directory on the offscreen platform and
// the like) would break the one-line error convention; only its critical
// messages get through.
void messageHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fputs(qPrintable(message + QLatin1Char('\n')), stderr);
}

} // namespace

int main(int argc, char *argv[])
{
    qInstallMessageHandler(messageHandler);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Norvel"));
    QCoreApplication::setApplicationName(QStringLiteral("zvreport"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZV_VERSION_TEXT));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The printable report of a configuration document."));
    parser.addHelpOption();
    parser.addVersionOption();
    ZvReportArguments::Values values;
    const QString usage = ZvReportArguments::parse(parser, QCoreApplication::arguments(), values);
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(0);
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();
    if (!usage.isEmpty())
        return usageError(usage);
    const QString out = values.output;
    const ReportExport::Format format = ReportExport::formatOf(out);

    const QLocale locale = loadTranslations(values.language);
    const QString docPath = values.doc;
    HLConfig doc;
    XwError err;
    doc.loadFromFile(docPath, err);
    if (err.isError())
        return fail(err);

    const ReportSource source{QFileInfo(docPath).absoluteFilePath(), QDateTime::currentDateTime(), locale};
    const ReportContent content = ReportBuilder::build(doc, source);
    const ReportExport::Result result = ReportExport::write(content, format, out, {}, err);
    if (err.isError())
        return fail(err);

    QJsonObject summary{{QStringLiteral("output"), QFileInfo(out).absoluteFilePath()},
                        {QStringLiteral("format"), ReportExport::formatName(format)},
                        {QStringLiteral("modules"), content.modules.size()},
                        {QStringLiteral("bytes"), result.bytes}};
    if (format == ReportExport::Format::Pdf)
        summary.insert(QStringLiteral("pages"), result.pages);
    std::fputs(QJsonDocument(summary).toJson(QJsonDocument::Compact).append('\n').constData(), stdout);
    return std::fflush(stdout) == 0 ? 0 : Failure;
}
