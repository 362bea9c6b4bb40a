#pragma once

class QObject;

// The process-wide helpers (launcher, indications) live in the application's
// main thread, where the GUI runs; the application creates them at start-up.
class HLAppThread
{
public:
    // True in the thread of the QCoreApplication (false while none exists).
    static bool isCurrent();

    // Called by instance() right after creating `singleton`: asserts that it is
    // created on the main thread, and in builds without assertions moves it
    // there, so that its queued slots never run in a worker that may end.
    static void adopt(QObject *singleton);
};
