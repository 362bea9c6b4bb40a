/*
 * Helpers the configuration commands share to turn their inputs into checked values: module-type
 * codes into a type record, bounded file reads, and configuration JSON into a module configuration
 * bound to that type. parseOfflineArgs() ties them to the command line, reading --module-type, -o
 * and one input, and uses parseModuleType() to check the codes. Errors are XwError values built by
 * error(). readFile() and loadJson() return empty, doing nothing, when they are given an error
 * that is already set, so several steps can be chained and checked once.
 */
#include "tools/zvctl/zvctlconfigfile.h"

#include "tools/zvctl/zvctlcommand.h"

#include <QCommandLineParser>
#include <QJsonDocument>

#include "hlconfig/hlfile.h"
#include "modlink/zvcrc32.h"
#include "xwmeas/zvmoduleconfig.h"
#include "xwmeas/zvmoduletypeinfo.h"
#include "xwmeas/zvmoduletypes.h"

const XwMeas::ZvModuleTypeInfo *ZvctlConfigFile::parseModuleType(const QString &text, QString &error)
{
    // Exactly four comma-separated parts are needed; the loop stops at the first part that is not
    // a number from 0 to 0xFFFF.
    const QStringList parts = text.split(QLatin1Char(','));
    int codes[4] = {};
    bool ok = parts.size() == 4;
    for (int i = 0; ok && i < 4; ++i) {
        // Base 0 accepts hexadecimal with a 0x prefix, so "0x10, 2,0,1" gives the codes 16, 2, 0
        // and 1 after trimming.
        const int v = parts.at(i).trimmed().toInt(&ok, 0);
        ok = ok && v >= 0 && v <= 0xFFFF;
        codes[i] = v;
    }
    if (!ok) {
        error = QStringLiteral("--module-type needs four codes T,M,R,S (type, modification, revision, system)");
        return nullptr;
    }
    // The lookup result is tested with isUnknown() rather than for null, and an unknown type is
    // rejected.
    const XwMeas::ZvModuleTypeInfo *type = XwMeas::moduleTypeFor(codes[0], codes[1], codes[2], codes[3]);
    if (type->isUnknown()) {
        error = QStringLiteral("no module type has the codes %1").arg(text);
        return nullptr;
    }
    return type;
}

QByteArray ZvctlConfigFile::readFile(const QString &path, qint64 maxSize, XwError &err)
{
    if (err.isError())
        return {};
    QByteArray bytes;
    QString reason;
    switch (HLFile::read(path, maxSize, bytes, &reason)) {
    case HLFile::Result::Done:
        return bytes;
    // TooLarge gives no reason text, so the message states the size limit instead.
    case HLFile::Result::TooLarge:
        err = error(QStringLiteral("%1 is larger than %2 bytes").arg(path).arg(maxSize));
        return {};
    // Every other result reports the reason text that HLFile gave.
    default:
        err = error(QStringLiteral("Cannot read %1: %2").arg(path, reason));
        return {};
    }
}

QByteArray ZvctlConfigFile::readJsonFile(const QString &path, XwError &err)
{
    return readFile(path, HLFile::MaxInputSize, err);
}

std::unique_ptr<XwMeas::ZvModuleConfig> ZvctlConfigFile::loadJson(const QByteArray &bytes, const QString &path,
                                                                  const XwMeas::ZvModuleTypeInfo *type, XwError &err)
{
    if (err.isError())
        return nullptr;
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &parseError);
    // Invalid JSON leaves doc null and reports the parser's message; valid JSON that is not an
    // object, such as an array, is reported as "not an object".
    if (parseError.error != QJsonParseError::NoError || !doc.isObject()) {
        err = error(QStringLiteral("%1 is no configuration JSON: %2")
                        .arg(path, doc.isNull() ? parseError.errorString() : QStringLiteral("not an object")));
        return nullptr;
    }
    auto config = std::make_unique<XwMeas::ZvModuleConfig>();
    // The check below compares the file against this configuration's devTypeName(), which is read
    // after the type has been set.
    config->setModuleInfo(type);
    // The model skips a configuration of another device kind with a log
    // line only; writing the defaults instead would look like success.
    const QString kind = doc.object().value(QStringLiteral("DevTypeName")).toString();
    if (kind != config->devTypeName()) {
        err = error(QStringLiteral("%1 holds no module configuration (DevTypeName \"%2\", expected \"%3\")")
                        .arg(path, kind, config->devTypeName()));
        return nullptr;
    }
    config->loadConfig(doc.object());
    return config;
}

QJsonObject ZvctlConfigFile::imageSummary(const QByteArray &image)
{
    return QJsonObject{{QStringLiteral("size"), image.size()},
                       {QStringLiteral("crc32"), QStringLiteral("%1").arg(ZvCrc32::of(image), 8, 16, QLatin1Char('0'))}};
}

XwError ZvctlConfigFile::error(const QString &message)
{
    return XwError(-1, QStringLiteral("zvctl"), message);
}

QString ZvctlConfigFile::parseOfflineArgs(const QStringList &arguments, const QString &command,
                                          const QString &inputName, const QString &outputHelp,
                                          const QString &outputName, OfflineArgs &args)
{
    QCommandLineParser parser;
    const QCommandLineOption typeOption(QStringLiteral("module-type"),
                                        QStringLiteral("Module codes: type, modification, revision, system."),
                                        QStringLiteral("T,M,R,S"));
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")}, outputHelp, outputName);
    parser.addOptions({typeOption, output});
    if (!ZvctlCommand::parseArguments(parser, arguments))
        // Never empty: after --help the caller's usage error ends quietly.
        return parser.errorText().isEmpty() ? QStringLiteral("--help") : parser.errorText();
    // The checks run in order: parse or --help, one positional input, --module-type present, then
    // its codes; the text of the first failure is returned.
    if (parser.positionalArguments().size() != 1)
        return QStringLiteral("%1 takes exactly one %2").arg(command, inputName);
    if (!parser.isSet(typeOption))
        return QStringLiteral("--module-type is required");
    QString error;
    // args.type is assigned even on failure, in which case it becomes null.
    args.type = parseModuleType(parser.value(typeOption), error);
    if (!args.type)
        return error;
    args.input = parser.positionalArguments().constFirst();
    // Without -o the output stays empty, which writeJson() takes to mean stdout.
    args.output = parser.value(output);
    return QString();
}
