/*
 * Runs zvctl from ZV_BIN_DIR with the given arguments and keeps its exit code, standard output and
 * standard error for the command-line tests.
 */
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QtTest>

// Runs the built zvctl and keeps what it said, for tests of the command line.
struct ZvctlRun
{
    // Stays -1 when the process times out or does not exit normally.
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

inline QString zvctlPath()
{
    return QProcessEnvironment::systemEnvironment().value(QStringLiteral("ZV_BIN_DIR"))
           + QStringLiteral("/zvctl");
}

inline ZvctlRun runZvctl(const QStringList &arguments, int timeoutMs = 30000)
{
    ZvctlRun run;
    QProcess process;
    process.start(zvctlPath(), arguments);
    // On timeout the process is killed and reaped, and the result is returned with no output and
    // exit code -1.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}
