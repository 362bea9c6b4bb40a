/*
 * Tells whether code runs in the application's thread, and moves a process-wide object there when
 * it was created elsewhere.
 */
#include "devops/hlappthread.h"

#include <QCoreApplication>
#include <QThread>

bool HLAppThread::isCurrent()
{
    const QCoreApplication *app = QCoreApplication::instance();
    // With no application instance, the result is false.
    return app && QThread::currentThread() == app->thread();
}

void HLAppThread::adopt(QObject *singleton)
{
    Q_ASSERT_X(isCurrent(), "instance()", "process-wide instances are created on the main thread");
    const QCoreApplication *app = QCoreApplication::instance();
    if (app && singleton->thread() != app->thread()) {
        qWarning("A process-wide instance was created outside the main thread; moved there");
        singleton->moveToThread(app->thread());
    }
}
