#pragma once

#include <QObject>

// Starts background tasks in worker threads. Tasks come with the background
// machinery; the shell asks it to stop everything and waits for it at close.
class HLBgTaskLauncher : public QObject
{
    Q_OBJECT
public:
    static HLBgTaskLauncher *instance();

    void stopAll();
    bool isAnyThreadRunning() const;
    bool isStopping() const { return m_stopping; }

private:
    HLBgTaskLauncher();

    bool m_stopping = false;
};
