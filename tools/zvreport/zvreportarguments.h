#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QStringList>

// The arguments of zvreport, which `zvctl report` takes the same and passes
// on: one DOC, -o FILE.pdf|FILE.html, --language LANG. Qt Core alone, so
// zvctl, which may not link the report's Qt Gui, checks them as zvreport does.
namespace ZvReportArguments {

struct Values
{
    QString doc;
    QString output;
    // Empty: the system's.
    QString language;
};

// Adds the options to `parser`, parses `arguments` (the program or command
// name first) and checks them: an empty text on success, else the usage error.
inline QString parse(QCommandLineParser &parser, const QStringList &arguments, Values &values)
{
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")},
                                    QStringLiteral("The report: FILE.pdf or FILE.html"), QStringLiteral("FILE"));
    const QCommandLineOption language(QStringLiteral("language"),
                                      QStringLiteral("Language of the report (ru, en); default: the system's"),
                                      QStringLiteral("LANG"));
    parser.addPositionalArgument(QStringLiteral("DOC"), QStringLiteral("Configuration file (.zvcfg)"));
    parser.addOptions({output, language});
    if (!parser.parse(arguments))
        return parser.errorText();
    if (parser.positionalArguments().size() != 1)
        return QStringLiteral("takes exactly one DOC");
    const QString suffix = QFileInfo(parser.value(output)).suffix().toLower();
    if (suffix != QLatin1String("pdf") && suffix != QLatin1String("html"))
        return QStringLiteral("needs -o FILE.pdf or -o FILE.html");
    values = {parser.positionalArguments().constFirst(), parser.value(output), parser.value(language)};
    return QString();
}

} // namespace ZvReportArguments
