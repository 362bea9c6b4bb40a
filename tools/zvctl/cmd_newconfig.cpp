// zvctl new-config: the configuration of a fresh module of a given type, the
// quickest way to start a configuration by hand.
#include <QCommandLineParser>

#include "tools/zvctl/zvctlcommand.h"
#include "xwmeas/zvmoduleconfig.h"
#include "xwmeas/zvmoduletypes.h"

namespace {

// Builds the configuration of a fresh module from four numeric codes, without any connection, and
// prints it or writes it to a file.
class NewConfigCommand : public ZvctlCommand
{
public:
    NewConfigCommand()
        : ZvctlCommand(QStringLiteral("new-config"), QStringLiteral("new-config --module-type T,M,R,S [-o FILE]"),
                       QStringLiteral("Print (or write to FILE) the configuration of a fresh module whose device "
                                      "type, modification, hardware revision and system codes are T, M, R, S."))
    {
    }

    int run(const QStringList &arguments) override
    {
        QCommandLineParser parser;
        const QCommandLineOption typeOption(QStringLiteral("module-type"),
                                            QStringLiteral("Module codes: type, modification, revision, system."),
                                            QStringLiteral("T,M,R,S"));
        const QCommandLineOption outputOption({QStringLiteral("o"), QStringLiteral("output")},
                                              QStringLiteral("Write the configuration to FILE."),
                                              QStringLiteral("FILE"));
        parser.addOption(typeOption);
        parser.addOption(outputOption);
        if (!parseArguments(parser, arguments))
            return usageError(parser.errorText());
        if (!parser.positionalArguments().isEmpty())
            return usageError(QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first()));
        if (!parser.isSet(typeOption))
            return usageError(QStringLiteral("new-config needs --module-type T,M,R,S"));

        // The split keeps empty parts, so "1,,2,3" yields an empty part that toUInt rejects as a
        // bad code.
        const QStringList parts = parser.value(typeOption).split(QLatin1Char(','));
        QList<int> codes;
        for (const QString &part : parts) {
            bool ok = false;
            // With base 0, toUInt picks the base from the prefix: "0x1A" is 26, and a leading 0
            // selects octal, so "010" is 8.
            const uint code = part.trimmed().toUInt(&ok, 0); // decimal, or 0x... hexadecimal
            // Each code must fit in 16 bits, from 0 to 65535. A negative such as "-1" already
            // fails toUInt.
            if (!ok || code > 0xffff)
                return usageError(QStringLiteral("bad module code '%1' in --module-type").arg(part));
            codes.append(int(code));
        }
        // The count is checked only after every part has parsed, so "1,2,x" reports the bad code
        // rather than the count. Both "1,2,3" and "1,2,3,4,5" fail here.
        if (codes.size() != 4)
            return usageError(QStringLiteral("--module-type needs four codes T,M,R,S"));

        // The codes are passed in the order of --module-type T,M,R,S: type, modification,
        // revision, system.
        const XwMeas::ZvModuleTypeInfo *type = XwMeas::moduleTypeFor(codes[0], codes[1], codes[2], codes[3]);
        // Codes that name no known type are a failure (exit 1) rather than a usage error, and the
        // message repeats the option text.
        if (type->isUnknown()) {
            return fail(XwError(-2, QStringLiteral("zvctl"),
                                QStringLiteral("No known module type has the codes %1")
                                    .arg(parser.value(typeOption))));
        }

        XwMeas::ZvModuleConfig config;
        // Binding the fresh config to the type is what lets toJson produce that type's
        // configuration.
        config.setModuleInfo(type);
        // Without -o the value is empty, and writeJson then prints to stdout, as the summary
        // describes.
        return writeJson(config.toJson(), parser.value(outputOption));
    }
};

NewConfigCommand command;

} // namespace
