// zvctl doc-check DOC: every problem of a configuration file, in the
// editors' words.
#include <QCommandLineParser>

#include "confcheck/configchecker.h"
#include "hlconfig/hlconfig.h"
#include "tools/zvctl/zvctlcommand.h"

namespace {

class DocCheckCommand : public ZvctlCommand
{
public:
    DocCheckCommand()
        : ZvctlCommand(QStringLiteral("doc-check"), QStringLiteral("doc-check DOC.zvcfg"),
                       QStringLiteral("Check a configuration file: broken references, reversed ranges, open event "
                                      "schemes, clashing addresses (exit 3 when it finds a problem)"))
    {
    }

    int run(const QStringList &arguments) override
    {
        QCommandLineParser parser;
        parser.addPositionalArgument(QStringLiteral("DOC"), QStringLiteral("Configuration file (.zvcfg)"));
        if (!parseArguments(parser, arguments))
            return usageError(parser.errorText());
        const QStringList files = parser.positionalArguments();
        // Exactly one file is accepted.
        if (files.size() != 1)
            return usageError(QStringLiteral("doc-check takes one file"));
        HLConfig doc;
        XwError err;
        doc.loadFromFile(files.constFirst(), err);
        if (err.isError())
            return fail(err);
        // Problems are collected on the loaded document and printed even when there are none.
        const ConfigCheckProblems problems = ConfigChecker::check(&doc);
        const int printed = printJson(ConfigCheckProblem::toJson(problems));
        // A failed print returns its own code instead of the check result.
        if (printed != Success)
            return printed;
        // Differs is returned when any problem was found, Success otherwise.
        return problems.isEmpty() ? Success : Differs;
    }
};

DocCheckCommand command;

} // namespace
