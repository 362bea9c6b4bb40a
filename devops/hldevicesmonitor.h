#pragma once

#include <QObject>

// Opens, hands out and closes live modules in a thread of its own. The
// monitoring comes with the device monitor; the shell starts and stops it.
class HLDevicesMonitor : public QObject
{
    Q_OBJECT
public:
    static HLDevicesMonitor *instance();

    bool isRunning() const { return m_running; }
    void start();
    void stop();

private:
    HLDevicesMonitor();

    bool m_running = false;
};
