#pragma once

#include <QString>

// The faults the simulated boot utility plays, from ZV_FERROSIM_FAULT: a
// comma-separated list of
//   error-at=P          an error record once writing reaches P %, then exit
//   error-nocode-at=P   the same with no err_code in the record
//   code=N type=T str=S the error record's err_code, err_type, err_str
//   exit=N              exit code after the error record (default 1) or of exit-at
//   exit-at=P           exit silently at P % with exit=N (default 3; 0 is an early success)
//   crash-at=P          abort at P %
//   hang-at=P           print nothing more from P % (for at most 10 minutes)
//   ignore-term         ignore SIGTERM (only SIGKILL ends a hang)
//   malformed           malformed lines among the records
//   long-line=N         one line of N bytes before writing starts
//   stderr=N            N bytes on standard error at start
//   tail=TEXT           TEXT printed last, without a line end
//   no-handover         complete without handing the version over
//   only=SERIAL         play the faults only for the module with this serial
class FerroSimFaults
{
public:
    int errorAt = -1;
    int errorNoCodeAt = -1;
    int errorCode = -1005;
    QString errorType = QStringLiteral("device");
    QString errorStr = QStringLiteral("simulated failure");
    int exitCode = -1; // -1: the default of the fault
    int exitAt = -1;
    int crashAt = -1;
    int hangAt = -1;
    bool ignoreTerm = false;
    bool malformed = false;
    int longLine = 0;
    int stderrBytes = 0;
    QString tail;
    bool noHandover = false;
    QString only;

    // False with `error` set for an unknown key or a bad value.
    static bool parse(const QString &text, FerroSimFaults &faults, QString &error);
};
