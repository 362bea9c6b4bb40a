/*
 * Runs the boot utility and blocks until it ends: a local event loop spins until the runner
 * reports finished, and after a success the same loop spins again for the post-success wait.
 */
#include "fwupdate/ferroheadlessrun.h"

#include <QEventLoop>
#include <QTimer>

#include "firmware/qferrorun.h"

XwError FerroHeadlessRun::run(const QString &program, const QStringList &arguments, int postSuccessWaitMs,
                              int stallTimeoutMs)
{
    QFerroRun runner;
    runner.setStallTimeoutMs(stallTimeoutMs);
    QEventLoop loop;
    QObject::connect(&runner, &QFerroRun::finished, &loop, &QEventLoop::quit);
    runner.start(program, arguments);
    // Waits only when the run has not ended yet, because a quit sent before exec does not stop a
    // later exec.
    if (!runner.isFinished())
        loop.exec();
    const XwError result = runner.result();
    if (result.isSuccess() && postSuccessWaitMs > 0) {
        // The timer is tied to the loop, so it cannot fire after the loop is gone.
        QTimer::singleShot(postSuccessWaitMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return result;
}
