// zvctl decode --module-type T,M,R,S IMAGE [-o CONFIG.json]: the
// configuration a module of that type would read from an image file.
#include <QCommandLineParser>
#include <QJsonObject>

#include "modlink/zvconfigimage.h"
#include "xwmeas/zvmoduleconfig.h"
#include "xwmeas/zvmoduletypeinfo.h"
#include "tools/zvctl/zvctlcommand.h"
#include "tools/zvctl/zvctlconfigfile.h"

namespace {

class DecodeCommand : public ZvctlCommand
{
public:
    DecodeCommand()
        : ZvctlCommand(QStringLiteral("decode"), QStringLiteral("decode --module-type T,M,R,S IMAGE [-o CONFIG.json]"),
                       QStringLiteral("Decode a module configuration image into configuration JSON."))
    {
    }

    int run(const QStringList &arguments) override
    {
        QCommandLineParser parser;
        const QCommandLineOption typeOption(QStringLiteral("module-type"),
                                            QStringLiteral("Module codes: type, modification, revision, system."),
                                            QStringLiteral("T,M,R,S"));
        const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")},
                                        QStringLiteral("Write the JSON to CONFIG.json."), QStringLiteral("FILE"));
        parser.addOptions({typeOption, output});
        if (!parser.parse(arguments))
            return usageError(parser.errorText());
        if (parser.positionalArguments().size() != 1)
            return usageError(QStringLiteral("decode takes exactly one IMAGE"));
        if (!parser.isSet(typeOption))
            return usageError(QStringLiteral("--module-type is required"));
        QString error;
        const XwMeas::ZvModuleTypeInfo *type = ZvctlConfigFile::parseModuleType(parser.value(typeOption), error);
        if (!type)
            return usageError(error);

        XwError err;
        // No module stores more than this; a larger file is no image.
        const QByteArray image =
            ZvctlConfigFile::readFile(parser.positionalArguments().constFirst(), ZvConfigImage::MaxImageSize, err);
        XwMeas::ZvModuleConfig config;
        config.setModuleInfo(type);
        parseConfigImage(image, config, err);
        if (err.isError())
            return fail(err);
        return writeJson(config.toJson(), parser.value(output));
    }
};

DecodeCommand command;

} // namespace
