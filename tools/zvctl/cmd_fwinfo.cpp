// zvctl fw-info FILE [--key PEM]: what a firmware file says about itself,
// once its signature and metafile have checked out.
#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonObject>

#include "firmware/firmwarefileparser.h"
#include "firmware/fwsigningkey.h"
#include "tools/zvctl/zvctlcommand.h"

namespace {

// Turns a list of strings into a JSON array of strings; it is used for fwTypes and auxNames.
QJsonArray toJson(const QStringList &list)
{
    return QJsonArray::fromStringList(list);
}

// The version appears twice: versionText as written, and the integer parts as an array, so parts
// 1, 4, 2 become [1,4,2]. Each device keeps its name, its variant and the minRev..maxRev range it
// names.
QJsonObject toJson(const FirmwareInfo &info)
{
    QJsonArray parts;
    for (int part : info.version)
        parts.append(part);
    QJsonArray devices;
    for (const FirmwareInfo::Device &d : info.devices) {
        devices.append(QJsonObject{{QStringLiteral("name"), d.name},
                                   {QStringLiteral("variant"), d.variant},
                                   {QStringLiteral("minRev"), d.minRev},
                                   {QStringLiteral("maxRev"), d.maxRev}});
    }
    return QJsonObject{{QStringLiteral("version"), info.versionText},
                       {QStringLiteral("versionParts"), parts},
                       {QStringLiteral("devices"), devices},
                       {QStringLiteral("fwTypes"), toJson(info.fwTypes)},
                       {QStringLiteral("auxNames"), toJson(info.auxNames)}};
}

class FwInfoCommand : public ZvctlCommand
{
public:
    FwInfoCommand()
        : ZvctlCommand(QStringLiteral("fw-info"), QStringLiteral("fw-info FILE [--key PEM]"),
                       QStringLiteral("Check a firmware file's signature and contents and print what it fits"))
    {
    }

    int run(const QStringList &arguments) override
    {
        QCommandLineParser parser;
        const QCommandLineOption keyOption(QStringLiteral("key"),
                                           QStringLiteral("PEM public key to check the signature with"),
                                           QStringLiteral("PEM"));
        parser.addOption(keyOption);
        parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("Firmware file (.zfw)"));
        if (!parseArguments(parser, arguments))
            return usageError(parser.errorText());
        // Exactly one FILE is accepted.
        if (parser.positionalArguments().size() != 1)
            return usageError(QStringLiteral("fw-info takes exactly one FILE"));
        const QString path = parser.positionalArguments().constFirst();

        XwError err;
        FirmwareInfo info;
        // With --key, the key is loaded from that PEM file and the parse is checked against it.
        // Without --key, the overload of parseFirmwareFile that takes no key is used. The key load
        // and the parse report into the same err.
        if (parser.isSet(keyOption)) {
            const FwRsaPublicKey key = FwSigningKey::loadFile(parser.value(keyOption), err);
            parseFirmwareFile(path, key, err, info);
        } else {
            parseFirmwareFile(path, err, info);
        }
        // Nothing is printed unless both the key load and the parse succeeded, so the JSON never
        // describes a file whose check failed.
        if (err.isError())
            return fail(err);
        return printJson(toJson(info));
    }
};

FwInfoCommand command;

} // namespace
