// zvctl log [--serial S] [--since DATE]: the commissioning log as JSON, in
// file order (oldest first, as the lines were appended), so that a newer
// run only adds at the end and tools can follow it. Damaged lines are
// listed apart with their line numbers; they do not make the command fail.
#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonObject>

#include "commlog/zvcommissioninglog.h"
#include "commlog/zvcommissioninglogreader.h"
#include "tools/zvctl/zvctlcommand.h"

namespace {

// Reads the commissioning log through ZvCommissioningLogReader with an optional serial and date
// filter, then splits the entries into valid records and damaged lines.
class LogCommand : public ZvctlCommand
{
public:
    LogCommand()
        : ZvctlCommand(QStringLiteral("log"), QStringLiteral("log [--serial S] [--since DATE]"),
                       QStringLiteral("Print the commissioning log (every write, read, reset, boot-mode switch and "
                                      "firmware update of a module, by the configurator or zvctl), oldest first; "
                                      "the file is $ZV_COMMISSIONING_LOG when set."))
    {
    }

    int run(const QStringList &arguments) override
    {
        QCommandLineParser parser;
        const QCommandLineOption serialOpt(QStringLiteral("serial"), QStringLiteral("Only the module with serial S."),
                                           QStringLiteral("S"));
        const QCommandLineOption sinceOpt(QStringLiteral("since"),
                                          QStringLiteral("Only lines at or after DATE: YYYY-MM-DD (UTC midnight) or "
                                                         "an ISO 8601 date and time (UTC unless it has an offset)."),
                                          QStringLiteral("DATE"));
        parser.addOptions({serialOpt, sinceOpt});
        if (!parseArguments(parser, arguments))
            return usageError(parser.errorText());
        if (!parser.positionalArguments().isEmpty())
            return usageError(QStringLiteral("log takes no arguments"));

        // filter.serial is assigned even when --serial is absent, in which case it is empty.
        // filter.since stays default-constructed unless --since is given.
        ZvCommissioningLogReader::Filter filter;
        filter.serial = parser.value(serialOpt);
        // isSet tells an absent --serial apart from --serial with an empty value such as
        // --serial=""; only the empty value is a usage error.
        if (parser.isSet(serialOpt) && filter.serial.isEmpty())
            return usageError(QStringLiteral("--serial needs a serial number"));
        if (parser.isSet(sinceOpt)) {
            filter.since = ZvCommissioningLogReader::parseSince(parser.value(sinceOpt));
            // An invalid date and time from parseSince is the only failure signal, and the message
            // quotes the raw option text back.
            if (!filter.since.isValid())
                return usageError(QStringLiteral("bad --since '%1' (YYYY-MM-DD or an ISO 8601 date and time)")
                                      .arg(parser.value(sinceOpt)));
        }

        XwError err;
        const QString path = ZvCommissioningLog::path();
        // The reader both filters the lines and returns damaged lines as entries. err is meant for
        // failing to read the log file, while damaged lines reach the output through isDamaged.
        const QList<ZvCommissioningLogEntry> entries = ZvCommissioningLogReader::read(path, filter, err);
        if (err.isError())
            return fail(err);
        QJsonArray records;
        QJsonArray damaged;
        // A single pass keeps the entry order in both arrays, so records stay oldest first and
        // damaged lines keep their file order.
        for (const ZvCommissioningLogEntry &entry : entries) {
            if (entry.isDamaged())
                damaged.append(QJsonObject{{QStringLiteral("line"), entry.line},
                                           {QStringLiteral("text"), entry.text},
                                           {QStringLiteral("reason"), entry.reason}});
            else
                records.append(entry.json);
        }
        // The path that was read is printed as well, which shows whether $ZV_COMMISSIONING_LOG
        // redirected it.
        return printJson(QJsonObject{{QStringLiteral("log"), path},
                                     {QStringLiteral("entries"), records},
                                     {QStringLiteral("damaged"), damaged}});
    }
};

LogCommand command;

} // namespace
