// zvctl write-config TARGET FILE: writes a configuration JSON to the module
// (bound to the type the module reports) and verifies the read-back.
#include <QJsonObject>

#include "modlink/zvconfigimage.h"
#include "xwmeas/zvmoduleconfig.h"
#include "xwmeas/zvmoduletypeinfo.h"
#include "tools/zvctl/zvctlcommand.h"
#include "tools/zvctl/zvctlconfigfile.h"
#include "tools/zvctl/zvctlmoduleoperation.h"
#include "tools/zvctl/zvctltarget.h"

namespace {

// Loads a configuration JSON file, binds it to the connected module's reported type, encodes it as
// an image and writes it with read-back verification, recording the write through
// ZvctlModuleOperation.
class WriteConfigCommand : public ZvctlCommand
{
public:
    WriteConfigCommand()
        : ZvctlCommand(QStringLiteral("write-config"), QStringLiteral("write-config TARGET FILE [--timeout MS]"),
                       QStringLiteral("Write a configuration JSON to the module and verify it."))
    {
    }

    int run(const QStringList &arguments) override
    {
        QCommandLineParser parser;
        ZvConnectionParams params;
        QStringList rest;
        // The 1 and &rest ask for one positional argument after TARGET, and rest.first() below
        // takes it as FILE.
        if (const int code = ZvctlTarget::parse(parser, arguments, params, 1, &rest); code >= 0)
            return code;
        XwError err;
        // A file that cannot be read costs no connection.
        const QByteArray json = ZvctlConfigFile::readJsonFile(rest.first(), err);
        if (err.isError())
            return fail(err);
        // From here each step checks err or config before doing work, so a failure at any point
        // still leads to one call of finish with that error.
        ZvctlModuleOperation operation(ZvCommissioningRecord::write(), params, err);
        std::unique_ptr<XwMeas::ZvModuleConfig> config;
        if (err.isSuccess())
            config = ZvctlConfigFile::loadJson(json, rest.first(), operation.info()->moduleType(), err);
        QByteArray image;
        if (config) {
            encodeConfigImage(*config, image, err);
            if (err.isSuccess())
                operation.setImage(image);
        }
        // The verified write is called with err as it stands. Its outcome, like every earlier one,
        // is judged only after finish.
        operation.link().writeConfigImageVerified(image, err);
        operation.finish(err);
        if (err.isError())
            return fail(err);
        // The answer summarises the image that was written and adds "verified": true. It is
        // reached only when the write and its read-back succeeded.
        QJsonObject answer = ZvctlConfigFile::imageSummary(image);
        answer.insert(QStringLiteral("verified"), true);
        return printJson(answer);
    }
};

WriteConfigCommand command;

} // namespace
