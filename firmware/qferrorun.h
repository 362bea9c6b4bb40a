#pragma once

#include <QByteArray>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTimer>

#include "firmware/qferrolinereader.h"
#include "xwmeas/xwerror.h"

// One run of the boot utility as a child process, without widgets: reads
// its output records, follows the stage and the progress, keeps the first
// failure and judges the end. A run succeeds only when the process exited
// normally with code 0 and printed no error record.
//
// Bounded throughout: a line longer than MaxLineBytes is cut there (the
// rest up to the line end is dropped), standard error is kept as its last
// MaxStderrBytes. Standard input is closed at start. A utility that prints
// no line for the stall time-out is ended (terminate, KillGraceMs, kill);
// cancel() ends it the same way. finished() comes once, after the process
// has ended; the destructor ends a process still running and waits for it.
//
// GUI or main thread; everything arrives through the event loop.
class QFerroRun : public QObject
{
    Q_OBJECT
public:
    static constexpr int DefaultStallTimeoutMs = 120000;
    static constexpr int KillGraceMs = 5000;
    static constexpr qsizetype MaxLineBytes = QFerroLineReader::MaxLineBytes;
    static constexpr qsizetype MaxStderrBytes = 4096;

    explicit QFerroRun(QObject *parent = nullptr);
    ~QFerroRun() override;

    void setStallTimeoutMs(int ms) { m_stallTimeoutMs = ms; }
    int stallTimeoutMs() const { return m_stallTimeoutMs; }

    // `program` should be an absolute path; `arguments` come after
    // "--output-fmt=dsv".
    void start(const QString &program, const QStringList &arguments);
    // Ends the utility (failure "cancelled"); finished() follows once it has.
    void cancel();

    bool isRunning() const { return m_running; }
    bool isFinished() const { return m_finished; }
    XwError result() const { return m_result; }
    int progress() const { return m_progress; }
    QString stderrTail() const { return QString::fromUtf8(m_stderr); }
    // The exact arguments the process was started with.
    QStringList processArguments() const { return m_process.arguments(); }
    qint64 processId() const { return m_process.processId(); }

Q_SIGNALS:
    // Every output line, trimmed (bounded), as it is read.
    void lineReceived(const QString &line);
    void stageChanged(const QString &displayText);
    void progressChanged(int value);
    // An error record, as it arrives (also when a failure is already kept).
    void errorRecordReceived(const XwError &err);
    void finished(const XwError &result);

private:
    void onReadyReadOutput();
    void onReadyReadError();
    void onProcFinished(int exitCode, QProcess::ExitStatus status);
    void onProcError(QProcess::ProcessError error);
    void onStalled();
    void handleLine(const QByteArray &bytes);
    void stop(const XwError &reason);
    void finish();

    QProcess m_process;
    QTimer m_stallTimer;
    QTimer m_killTimer;
    QFerroLineReader m_lines;
    QByteArray m_stderr;
    XwError m_result;
    int m_progress = 0;
    int m_stallTimeoutMs = DefaultStallTimeoutMs;
    bool m_running = false;
    bool m_finished = false;
};
