// zvctl encode --module-type T,M,R,S CONFIG.json [-o IMAGE]: the
// configuration image a module of that type would be sent, offline.
#include <QCommandLineParser>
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
        QCommandLineParser parser;
        const QCommandLineOption typeOption(QStringLiteral("module-type"),
                                            QStringLiteral("Module codes: type, modification, revision, system."),
                                            QStringLiteral("T,M,R,S"));
        const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")},
                                        QStringLiteral("Write the image to IMAGE."), QStringLiteral("IMAGE"));
        parser.addOptions({typeOption, output});
        if (!parser.parse(arguments))
            return usageError(parser.errorText());
        if (parser.positionalArguments().size() != 1)
            return usageError(QStringLiteral("encode takes exactly one CONFIG.json"));
        if (!parser.isSet(typeOption))
            return usageError(QStringLiteral("--module-type is required"));
        QString error;
        const XwMeas::ZvModuleTypeInfo *type = ZvctlConfigFile::parseModuleType(parser.value(typeOption), error);
        if (!type)
            return usageError(error);

        const QString path = parser.positionalArguments().constFirst();
        XwError err;
        const QByteArray json = ZvctlConfigFile::readJsonFile(path, err);
        const auto config = ZvctlConfigFile::loadJson(json, path, type, err);
        QByteArray image;
        if (config)
            encodeConfigImage(*config, image, err);
        if (parser.isSet(output))
            ZvctlConfigFile::writeFile(parser.value(output), image, err);
        if (err.isError())
            return fail(err);
        QJsonObject answer = ZvctlConfigFile::imageSummary(image);
        if (!parser.isSet(output))
            answer.insert(QStringLiteral("image"), QString::fromLatin1(image.toHex()));
        return printJson(answer);
    }
};

EncodeCommand command;

} // namespace
