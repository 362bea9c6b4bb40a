#pragma once

#include <QCoreApplication>
#include <QString>

#include "xwmeas/xwerror.h"

class ZvCommissioningRecord;

// The commissioning log: one JSON line per operation on a module, appended
// by the configurator and by zvctl to the same file in the user's data
// directory. Any thread may append; nothing is kept open between lines.
//
// Every line goes to the file in one write() on a descriptor opened with
// O_APPEND, so lines of concurrent writers (the program and zvctl, or
// several worker threads) never interleave, and the file is only ever
// extended: never rewritten, never truncated. Each line is also pushed to
// the disk (fdatasync) before append() returns: a line the kernel holds
// already survives a crash of the program, and the disk sync keeps it over
// a power cut of the workstation as well, for a few milliseconds next to an
// operation that takes seconds.
class ZvCommissioningLog
{
    Q_DECLARE_TR_FUNCTIONS(ZvCommissioningLog)

public:
    // Errors of the log itself (type "commlog").
    enum Code { CannotOpen = -1, CannotWrite = -2, CannotRead = -3 };
    static QString errorType() { return QStringLiteral("commlog"); }
    static XwError error(Code code, const QString &path, const QString &reason);

    // The environment variable that names another file (tests, or a log
    // kept elsewhere); when unset or empty the file is
    // <generic data location>/Norvel/ZV Configurator/commissioning-log.jsonl,
    // which the program and zvctl resolve alike whatever their own names.
    static constexpr char PathVariable[] = "ZV_COMMISSIONING_LOG";
    static QString path();

    // Appends the record as one line (the time is set to now when the record
    // has none, the program to the application's name). Creates the file and
    // its directory when missing. A log that ends in a torn line (a writer
    // killed in the middle of its write, a full disk) gets a newline first,
    // so that only the torn line is lost, not this one as well.
    static void append(const ZvCommissioningRecord &record, XwError &err);

    // What the operations call: an operation never fails because its line
    // could not be written. The first failure of the process is said once
    // on stderr; the latest is kept for lastFailure().
    static void record(const ZvCommissioningRecord &record);
    // The latest failure of record(), success when there was none.
    static XwError lastFailure();
};
