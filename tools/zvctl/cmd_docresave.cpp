// zvctl doc-resave IN -o OUT: load a configuration file and save it again.
// A load that reports an error writes nothing, so no device is dropped.
// OUT "-" writes the document to stdout (and no summary).
#include <QCommandLineParser>
#include <QJsonObject>

#include "hlconfig/hlconfig.h"
#include "hlconfig/hlconfigdevicesctl.h"
#include "tools/zvctl/zvctlcommand.h"

namespace {

class DocResaveCommand : public ZvctlCommand
{
public:
    DocResaveCommand()
        : ZvctlCommand(QStringLiteral("doc-resave"), QStringLiteral("doc-resave IN -o OUT"),
                       QStringLiteral("Load a configuration file and save it in the current format"))
    {
    }

    int run(const QStringList &arguments) override
    {
        QCommandLineParser parser;
        const QCommandLineOption outOption(QStringList{QStringLiteral("o"), QStringLiteral("output")},
                                           QStringLiteral("File to write, - for stdout"), QStringLiteral("OUT"));
        parser.addOption(outOption);
        parser.addPositionalArgument(QStringLiteral("IN"), QStringLiteral("Configuration file (.zvcfg)"));
        if (!parseArguments(parser, arguments))
            return usageError(parser.errorText());
        if (parser.positionalArguments().size() != 1 || !parser.isSet(outOption) || parser.value(outOption).isEmpty())
            return usageError(QStringLiteral("doc-resave takes one IN and -o OUT"));

        HLConfig doc;
        XwError err;
        const QString output = parser.value(outOption);
        doc.loadFromFile(parser.positionalArguments().constFirst(), err);
        if (output != QLatin1String("-"))
            doc.saveToFile(output, err);
        else if (err.isSuccess())
            writeStdout(doc.saveToBytes(), err);
        if (err.isError())
            return fail(err);
        // The document went to stdout: nothing else may go there.
        if (output == QLatin1String("-"))
            return Success;
        return printJson(QJsonObject{{QStringLiteral("written"), parser.value(outOption)},
                                     {QStringLiteral("devices"), int(doc.devicesCtl()->allDevices().size())}});
    }
};

DocResaveCommand command;

} // namespace
