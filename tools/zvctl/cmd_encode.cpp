// zvctl encode --module-type T,M,R,S CONFIG.json [-o IMAGE]: the
// configuration image a module of that type would be sent, offline.
#include <QJsonObject>

#include "modlink/zvconfigimage.h"
#include "xwmeas/zvmoduleconfig.h"
#include "tools/zvctl/zvctlcommand.h"
#include "tools/zvctl/zvctlconfigfile.h"

namespace {

class EncodeCommand : public ZvctlCommand
{
public:
    EncodeCommand()
        : ZvctlCommand(QStringLiteral("encode"), QStringLiteral("encode --module-type T,M,R,S CONFIG.json [-o IMAGE]"),
                       QStringLiteral("Encode a configuration JSON into a module configuration image."))
    {
    }

    int run(const QStringList &arguments) override
    {
        ZvctlConfigFile::OfflineArgs args;
        const QString usage = ZvctlConfigFile::parseOfflineArgs(arguments, QStringLiteral("encode"),
                                                                QStringLiteral("CONFIG.json"),
                                                                QStringLiteral("Write the image to IMAGE."),
                                                                QStringLiteral("IMAGE"), args);
        // A non-empty string from parseOfflineArgs is the usage message; an empty string means
        // args has been filled.
        if (!usage.isEmpty())
            return usageError(usage);

        const QString path = args.input;
        XwError err;
        // Reading, parsing and encoding all report into the same err. Encoding runs only when
        // loadJson produced a configuration, and the error is checked once, after the optional
        // write.
        const QByteArray json = ZvctlConfigFile::readJsonFile(path, err);
        const auto config = ZvctlConfigFile::loadJson(json, path, args.type, err);
        QByteArray image;
        if (config)
            encodeConfigImage(*config, image, err);
        if (!args.output.isEmpty())
            writeOutput(args.output, image, err);
        if (err.isError())
            return fail(err);
        // The image went to stdout: nothing else may go there.
        if (args.output == QLatin1String("-"))
            return Success;
        // Without -o, the summary also carries the image as lowercase hex text; for example, bytes
        // 0x01 0xAB become "01ab". With a file path, only the summary is printed.
        QJsonObject answer = ZvctlConfigFile::imageSummary(image);
        if (args.output.isEmpty())
            answer.insert(QStringLiteral("image"), QString::fromLatin1(image.toHex()));
        return printJson(answer);
    }
};

EncodeCommand command;

} // namespace
