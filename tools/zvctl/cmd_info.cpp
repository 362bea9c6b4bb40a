/*
 * Connects to the one module named by TARGET, reads its module info block and prints the module's
 * identity as JSON. The block's type, modification, revision and system codes select a module type
 * description. That description supplies the printed names, and the block itself supplies the
 * serial number, firmware version and raw codes. Any error left in err after the read ends the
 * command through fail, and nothing is printed.
 */
#include <QJsonObject>

#include "modlink/zvmoduleinfoblock.h"
#include "xwmeas/zvmoduletypeinfo.h"
#include "xwmeas/zvmoduletypes.h"
#include "tools/zvctl/zvctlcommand.h"
#include "tools/zvctl/zvctltarget.h"

namespace {

class InfoCommand : public ZvctlCommand
{
public:
    InfoCommand()
        : ZvctlCommand(QStringLiteral("info"), QStringLiteral("info TARGET [--timeout MS]"),
                       QStringLiteral("Module identity: type, codes, serial number, firmware version."))
    {
    }

    int run(const QStringList &arguments) override
    {
        QCommandLineParser parser;
        ZvConnectionParams params;
        // ZvctlTarget::parse returns a non-negative exit code when it has already decided how the
        // command ends. A negative value means params were filled and the command goes on.
        if (const int code = ZvctlTarget::parse(parser, arguments, params); code >= 0)
            return code;
        XwError err;
        // Both connect and the read report into the same err, which is checked only once, after
        // the read.
        auto link = ZvctlTarget::connect(params, err);
        ZvModuleInfoBlock block;
        link->readModuleInfoBlock(block, err);
        if (err.isError())
            return fail(err);
        // The lookup takes the codes in the order type, modification, revision, system. Its result
        // is used directly for the names, so codes that match no known type still produce a
        // description (new-config shows that it can be an unknown one).
        const XwMeas::ZvModuleTypeInfo *type =
            XwMeas::moduleTypeFor(block.typeCode, block.modificationCode, block.revision, block.systemCode);
        // The four raw codes are nested under codes next to the looked-up names, so the output
        // carries both.
        return printJson(QJsonObject{
            {QStringLiteral("typeName"), type->typeName()},
            {QStringLiteral("modificationName"), type->modificationName()},
            {QStringLiteral("firmwareDeviceName"), type->firmwareDeviceName()},
            {QStringLiteral("platform"), type->platformName()},
            {QStringLiteral("serial"), block.serial},
            {QStringLiteral("firmwareVersion"), block.firmwareVersion},
            {QStringLiteral("codes"), QJsonObject{{QStringLiteral("system"), block.systemCode},
                                                  {QStringLiteral("type"), block.typeCode},
                                                  {QStringLiteral("modification"), block.modificationCode},
                                                  {QStringLiteral("revision"), block.revision}}},
        });
    }
};

// This file-scope instance carries the name, synopsis and summary that main uses to find the
// command and to list it in the help.
InfoCommand command;

} // namespace
