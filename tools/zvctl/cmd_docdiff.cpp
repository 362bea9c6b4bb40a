// zvctl doc-diff A.zvcfg B.zvcfg: the two documents compared module by
// module, every difference in the editors' words.
#include <QCommandLineParser>

#include "confdiff/documentdiff.h"
#include "hlconfig/hlconfig.h"
#include "tools/zvctl/zvctlcommand.h"
#include "tools/zvctl/zvctldiffreport.h"

namespace {

// Both documents are loaded with the same XwError, which is checked only after the second load, so
// a load failure in either file ends the command through fail() before any comparison is made.
class DocDiffCommand : public ZvctlCommand
{
public:
    DocDiffCommand()
        : ZvctlCommand(QStringLiteral("doc-diff"), QStringLiteral("doc-diff A.zvcfg B.zvcfg"),
                       QStringLiteral("Compare two configuration files module by module (exit 3 when they differ)"))
    {
    }

    int run(const QStringList &arguments) override
    {
        QCommandLineParser parser;
        parser.addPositionalArgument(QStringLiteral("A"), QStringLiteral("Configuration file (.zvcfg)"));
        parser.addPositionalArgument(QStringLiteral("B"), QStringLiteral("Configuration file (.zvcfg)"));
        if (!parseArguments(parser, arguments))
            return usageError(parser.errorText());
        const QStringList files = parser.positionalArguments();
        // Exactly two positional files are required; A is the first argument and B the second, and
        // they are passed to the comparison in that order.
        if (files.size() != 2)
            return usageError(QStringLiteral("doc-diff takes two files, A and B"));
        HLConfig a;
        HLConfig b;
        XwError err;
        a.loadFromFile(files.at(0), err);
        b.loadFromFile(files.at(1), err);
        if (err.isError())
            return fail(err);
        // The exit code is whatever the diff report returns for the comparison; the command's own
        // description says that is 3 when the documents differ.
        return ZvctlDiffReport::report(DocumentDiff::compare(a, b));
    }
};

DocDiffCommand command;

} // namespace
