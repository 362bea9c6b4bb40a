#pragma once

#include <QHash>
#include <QList>
#include <QObject>

#include <optional>

#include "devops/zvdeviceopresult.h"
#include "devops/zvdevicereadresult.h"
#include "xwmeas/xwclock.h"
#include "xwmeas/xwerror.h"

class HLConfigDevice;
class HLConfigDevicesCtl;
class HLDevicesMonitor;
class HLOpTypeDescription;
class ZvDeviceOpRecord;
class ZvDevicePollTask;

// Keeps the configured modules connected while the user wants them
// connected, sorts them by connection state, and runs the module
// operations (read, write, reset, boot mode). Needs no widgets: the
// program's actions and message boxes live in ZvDevicesConCtrlActions, and
// zvctl drives the same object headless.
//
// GUI thread only. It keeps one poll task per enabled entry while the
// connection is open; a poll task is stopped only by this object, never
// while an operation runs, so the operations' records may name them.
// Operations wait in a local event loop (no busy waiting) and refuse to
// start while another one runs.
class ZvDevicesConCtrl : public QObject
{
    Q_OBJECT
public:
    explicit ZvDevicesConCtrl(QObject *parent = nullptr);
    ~ZvDevicesConCtrl() override;

    HLConfigDevicesCtl *devicesCtl() const { return m_devicesCtl; }
    void setDevicesCtl(HLConfigDevicesCtl *devicesCtl);

    // For tests and tools; before the connection is opened.
    void setMonitor(HLDevicesMonitor *monitor) { m_monitor = monitor; }
    void setOpenTimeoutMs(int ms) { m_openTimeoutMs = ms; }
    int openTimeoutMs() const { return m_openTimeoutMs; }
    void setResetPauseMs(int ms) { m_resetPauseMs = ms; }
    // Whether results are told through the error hub and operationSucceeded
    // (the program) or only returned (zvctl).
    void setReportResults(bool report) { m_reportResults = report; }

    bool isActive() const { return m_active; }
    // An operation (or opening, closing) is running.
    bool isBusy() const { return m_busy; }
    QList<HLConfigDevice *> disconnectedDevices() const { return m_disconnected; }
    QList<HLConfigDevice *> errorDevices() const { return m_errors; }
    QList<HLConfigDevice *> connectedDevices() const { return m_connected; }
    QList<HLConfigDevice *> inProgressDevices() const { return m_inProgress; }
    ZvDevicePollTask *pollTask(const HLConfigDevice *device) const { return m_pollTasks.value(device); }

    bool canOpen() const;
    bool canClose() const;
    bool canBrowse() const;

    // Opens the connection for the given modules alone (zvctl's --device);
    // allDevsOpenConnection() does it for every module.
    ZvDeviceOpResults openConnection(const QList<HLConfigDevice *> &devs, bool reportErrors);
    // Connects the given modules and waits until each is Connected or in
    // Error (or the open time-out and a margin have passed).
    ZvDeviceOpResults devsOpenConnection(const QList<HLConfigDevice *> &devs, bool reportErrors);
    ZvDeviceOpResults devsReadCfg(const QList<HLConfigDevice *> &devs, XwError &err);
    // The read without the document: each module's configuration comes
    // back in its result, also from a module of another type than its
    // entry's, and nothing is shown but the progress.
    ZvDeviceReadResults devsFetchCfg(const QList<HLConfigDevice *> &devs, XwError &err);
    ZvDeviceOpResults devsWriteCfg(const QList<HLConfigDevice *> &devs, XwError &err);
    ZvDeviceOpResults devsReset(const QList<HLConfigDevice *> &devs, XwError &err);
    void devStartBootMode(HLConfigDevice *dev, XwError &err);

    // "Operation '<name>' complited with errors:" and one line per module.
    static QString errorReportText(const QString &opName, const ZvDeviceOpResults &results);

Q_SIGNALS:
    void devConStateChanged();
    void devConTrackActiveChanged(bool active);
    void devTaskAdded(ZvDevicePollTask *task);
    void devTaskRemoved(ZvDevicePollTask *task);
    // canOpen(), canClose() or canBrowse() may have changed.
    void actionsStateChanged();
    void busyChanged(bool busy);
    // An operation ended well; the program shows it in an information box.
    void operationSucceeded(const QString &title, const QString &message);
    void browseRequested();

public Q_SLOTS:
    void allDevsOpenConnection();
    void allDevsCloseConnection();
    void devicesBrowse();
    void updateDevStateList();
    void updateActionsState();
    void deviceAppend(HLConfigDevice *device);
    void deviceRemoved(HLConfigDevice *device);

private:
    class BusyScope;

    void startPollTask(HLConfigDevice *device);
    void stopPollTask(HLConfigDevice *device);
    QList<HLConfigDevice *> takingPart(const QList<HLConfigDevice *> &devs) const;
    template <class Record>
    QList<QSharedPointer<ZvDeviceOpRecord>> makeRecords(const QList<HLConfigDevice *> &devs) const;
    // Runs a top-level task in the shared worker and waits for its finish.
    XwError runOperation(class HLBgTask *task, const HLOpTypeDescription *descr, const QString &opId);
    ZvDeviceOpResults finishOperation(const QList<QSharedPointer<ZvDeviceOpRecord>> &records,
                                      const HLOpTypeDescription *descr, const QString &successMessage,
                                      XwError &err);
    bool refuseWhenBusy(XwError &err) const;
    void applyDeferredRemovals();

    HLConfigDevicesCtl *m_devicesCtl = nullptr;
    HLDevicesMonitor *m_monitor = nullptr;
    QList<HLConfigDevice *> m_disconnected;
    QList<HLConfigDevice *> m_errors;
    QList<HLConfigDevice *> m_connected;
    QList<HLConfigDevice *> m_inProgress;
    QHash<const HLConfigDevice *, ZvDevicePollTask *> m_pollTasks;
    QList<ZvDevicePollTask *> m_deferredStops;
    int m_openTimeoutMs;
    int m_resetPauseMs;
    bool m_active = false;
    bool m_busy = false;
    bool m_reportResults = true;
};
