// zvctl decode --module-type T,M,R,S IMAGE [-o CONFIG.json]: the
// configuration a module of that type would read from an image file.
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
        ZvctlConfigFile::OfflineArgs args;
        const QString usage = ZvctlConfigFile::parseOfflineArgs(arguments, QStringLiteral("decode"),
                                                                QStringLiteral("IMAGE"),
                                                                QStringLiteral("Write the JSON to CONFIG.json."),
                                                                QStringLiteral("FILE"), args);
        if (!usage.isEmpty())
            return usageError(usage);

        XwError err;
        // No module stores more than this; a larger file is no image.
        const QByteArray image =
            ZvctlConfigFile::readFile(args.input, ZvConfigImage::MaxImageSize, err);
        XwMeas::ZvModuleConfig config;
        config.setModuleInfo(args.type);
        parseConfigImage(image, config, err);
        if (err.isError())
            return fail(err);
        return writeJson(config.toJson(), args.output);
    }
};

DecodeCommand command;

} // namespace
