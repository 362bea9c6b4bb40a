#pragma once

#include <QCoreApplication>
#include <QString>

#include "firmware/qferrooutrecord.h"
#include "xwmeas/xwerror.h"

// Errors of the boot utility (type "ferro"): those it reports in its error
// records, with the table of its codes, and those of running it, whose codes
// lie outside the utility's ranges.
class QFerroError
{
    Q_DECLARE_TR_FUNCTIONS(QFerroError)

public:
    static constexpr char Type[] = "ferro";

    enum RunCode : int {
        RecordWithoutCode = -30001,
        ExitCode = -30002,
        Crashed = -30003,
        CannotExecute = -30004,
        Stalled = -30005,
        Cancelled = -30006,
        ProgramNotFound = -30007,
        ModuleNotConnected = -30008,
        NotUpdated = -30009,
        FileChanged = -30010,
    };

    // Success unless the record is an "error" event; an error record
    // without a usable (non-zero decimal) err_code gives RecordWithoutCode.
    static XwError fromRecord(const QFerroOutRecord &record);

    // The translated text of a utility code; empty when the table has none.
    static QString codeText(int code);
    // "utility", "device", "interface" as "Utility error" and so on; empty
    // for any other value.
    static QString typeText(const QString &errType);

    static XwError exitCode(int code);
    static XwError crashed();
    static XwError cannotExecute(const QString &detail);
    static XwError stalled(int seconds);
    static XwError cancelled();
    static XwError programNotFound(const QString &program);
    static XwError moduleNotConnected(const QString &module);
    static XwError notUpdated(const QString &module, const QString &version, const QString &expected);
    static XwError fileChanged(const QString &path);

    static XwError make(int code, const QString &message);
};
