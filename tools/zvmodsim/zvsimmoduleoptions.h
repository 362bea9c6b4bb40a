#pragma once

#include <QHash>
#include <QString>

#include "modlink/zvmoduleinfoblock.h"

// One simulated module as given on the command line:
//   ADDR:PORT[,key=value|flag]...
// Identity: type, mod, rev, sys, serial, fw, name.
// Faults: latency=MS, drip=MS (answers sent a byte at a time, MS apart),
//   drop-after=N, fail=CMD:CODE, status=CMD:S,
//   wrong-echo[=CMD], resp-len=CMD:N, corrupt-readback[=flip|short|long],
//   frozen-live, short-read, image-size=N (declare N stored image bytes),
//   hang (requests read, never answered), offline-after-reset=MS (after
//   answering a reset, connections dropped and refused for MS),
//   refuse-for=MS (connections refused for MS from the start),
//   freeze-live-for=MS (the live bit still for MS from the first status read),
//   boot-stuck (boot mode is never left, even when a firmware update completes).
// CMD is a command code (hex with 0x, or decimal); "all" where a CMD is
// optional means every command.
class ZvSimModuleOptions
{
public:
    enum class Readback { Intact, Flip, Short, Long };

    QString address = QStringLiteral("127.0.0.1");
    quint16 port = 0;
    ZvModuleInfoBlock info;
    QString instanceName;

    int latencyMs = 0;
    int dripMs = 0;                     // between the bytes of an answer; 0: all at once
    int dropAfter = -1;                 // transactions per connection; -1: never
    QHash<quint16, quint16> failWith;   // command -> module error code
    QHash<quint16, quint16> statusFor;  // command -> status answered
    QHash<quint16, int> responseLength; // command -> declared data length
    bool wrongEchoAll = false;
    QList<quint16> wrongEcho;
    Readback readback = Readback::Intact;
    bool frozenLive = false;
    bool shortRead = false;
    qint64 declaredImageSize = -1;      // -1: the stored image's own size
    bool hang = false;
    int offlineAfterResetMs = -1;       // -1: a reset keeps the connections
    int refuseForMs = 0;
    int freezeLiveForMs = 0;
    bool bootStuck = false;

    // False with a message in `error` for malformed options.
    static bool parse(const QString &text, int index, ZvSimModuleOptions &options, QString &error);
};
