/*
 * Drives one utility process through QProcess signals. Standard output goes through the line
 * reader into handleLine, which updates stage, progress and the result, while standard error
 * builds a bounded tail. stop() records a reason and terminates, and the kill timer forces a kill
 * once the grace period is over. finished() is emitted only from finish(), which m_finished lets
 * run once, and start() refuses a second call, so each object serves a single run.
 */
#include "firmware/qferrorun.h"


#include "firmware/qferrocommandline.h"
#include "firmware/qferroerror.h"
#include "firmware/qferrooutrecord.h"
#include "firmware/qferrostage.h"

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/prctl.h>
#endif

QFerroRun::QFerroRun(QObject *parent)
    : QObject(parent)
{
    m_stallTimer.setSingleShot(true);
    m_killTimer.setSingleShot(true);
    m_killTimer.setInterval(KillGraceMs);
    m_killTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_stallTimer, &QTimer::timeout, this, &QFerroRun::onStalled);
    connect(&m_killTimer, &QTimer::timeout, this, [this] { m_process.kill(); });
    connect(&m_process, &QProcess::readyReadStandardOutput, this, &QFerroRun::onReadyReadOutput);
    connect(&m_process, &QProcess::readyReadStandardError, this, &QFerroRun::onReadyReadError);
    connect(&m_process, &QProcess::finished, this, &QFerroRun::onProcFinished);
    connect(&m_process, &QProcess::errorOccurred, this, &QFerroRun::onProcError);
    // Reads from the null device give end of file at once, so the utility cannot block waiting for
    // input.
    m_process.setStandardInputFile(QProcess::nullDevice());
#ifdef Q_OS_LINUX
    // Should this program die without cleaning up, the utility goes with it.
    m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
#endif
}

QFerroRun::~QFerroRun()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    // With signals blocked, waiting here cannot run onProcFinished and emit finished() from an
    // object being destroyed.
    m_process.blockSignals(true);
    m_process.terminate();
    if (!m_process.waitForFinished(KillGraceMs)) {
        m_process.kill();
        m_process.waitForFinished(KillGraceMs);
    }
}

void QFerroRun::start(const QString &program, const QStringList &arguments)
{
    if (m_running || m_finished)
        return;
    // If the start fails and finish() runs during start(), m_running is false again and the check
    // below leaves the stall timer off.
    m_running = true;
    m_process.start(program, QFerroCommandLine::processArguments(arguments), QIODevice::ReadOnly);
    if (m_running && m_stallTimeoutMs > 0)
        m_stallTimer.start(m_stallTimeoutMs);
}

void QFerroRun::cancel()
{
    stop(QFerroError::cancelled());
}

void QFerroRun::stop(const XwError &reason)
{
    if (!m_running)
        return;
    m_result.add(reason);
    m_stallTimer.stop();
    // With no process left there is nothing to end, but the reason is already in the result.
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    // A second stop, such as a stall after cancel(), keeps the grace period already counting
    // instead of restarting it.
    if (!m_killTimer.isActive())
        m_killTimer.start();
}

void QFerroRun::onStalled()
{
    // The default 120000 ms is reported as 120 seconds; the division truncates, so 1500 ms reports
    // 1.
    stop(QFerroError::stalled(m_stallTimeoutMs / 1000));
}

void QFerroRun::onReadyReadOutput()
{
    m_lines.feed(m_process.readAllStandardOutput(), [this](const QByteArray &line) { handleLine(line); });
}

void QFerroRun::handleLine(const QByteArray &bytes)
{
    // Each line restarts the stall countdown, except once a stop is under way, so lines printed
    // while shutting down cannot trigger another stop.
    if (m_running && !m_killTimer.isActive() && m_stallTimeoutMs > 0)
        m_stallTimer.start(m_stallTimeoutMs);
    const QString line = QString::fromUtf8(bytes).trimmed();
    const QFerroOutRecord record = QFerroOutRecord::parse(line);
    if (record.isRecord()) {
        if (record.event == QLatin1String("start"))
            Q_EMIT stageChanged(QFerroStage::displayText(record.stage));
        const int progress = QFerroStage::progressAfter(record, m_progress);
        // progressChanged is emitted only when the value actually moves.
        if (progress != m_progress) {
            m_progress = progress;
            Q_EMIT progressChanged(progress);
        }
        if (record.event == QLatin1String("error")) {
            const XwError err = QFerroError::fromRecord(record);
            m_result.add(err);
            Q_EMIT errorRecordReceived(err);
        }
    }
    Q_EMIT lineReceived(line);
}

void QFerroRun::onReadyReadError()
{
    m_stderr += m_process.readAllStandardError();
    if (m_stderr.size() > MaxStderrBytes)
        m_stderr = m_stderr.right(MaxStderrBytes);
}

void QFerroRun::onProcFinished(int exitCode, QProcess::ExitStatus status)
{
    const auto onLine = [this](const QByteArray &line) { handleLine(line); };
    // Output still buffered when the process ended is handled first, and finish() then passes on a
    // last line without a newline, so every line is seen before the result is emitted.
    m_lines.feed(m_process.readAllStandardOutput(), onLine);
    m_lines.finish(onLine);
    onReadyReadError();
    // After a crash the exit code carries no meaning, so only the crash is recorded.
    if (status == QProcess::CrashExit)
        m_result.add(QFerroError::crashed());
    else if (exitCode != 0)
        m_result.add(QFerroError::exitCode(exitCode));
    finish();
}

void QFerroRun::onProcError(QProcess::ProcessError error)
{
    // A crash ends in finished() as well; only a start failure ends here.
    if (error != QProcess::FailedToStart)
        return;
    m_result.add(QFerroError::cannotExecute(m_process.errorString()));
    finish();
}

void QFerroRun::finish()
{
    if (m_finished)
        return;
    m_running = false;
    m_finished = true;
    m_stallTimer.stop();
    m_killTimer.stop();
    Q_EMIT finished(m_result);
}
