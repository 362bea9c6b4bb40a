#pragma once

#include <QList>
#include <QObject>

#include "xwmeas/xwerror.h"

class QAction;
class HLConfigDevice;
class HLConfigDevicesCtl;

// Keeps the configured modules connected while the user wants them connected
// and runs the module operations. Polling and the operations come with
// connection control; for now it offers its actions, the state lists (all
// modules disconnected) and the calls the main window makes.
class ZvDevicesConCtrl : public QObject
{
    Q_OBJECT
public:
    explicit ZvDevicesConCtrl(QObject *parent = nullptr);

    QAction *openAction() const { return m_openAction; }
    QAction *closeAction() const { return m_closeAction; }
    QAction *browseAction() const { return m_browseAction; }

    HLConfigDevicesCtl *devicesCtl() const { return m_devicesCtl; }
    void setDevicesCtl(HLConfigDevicesCtl *devicesCtl);

    bool isActive() const { return m_active; }
    QList<HLConfigDevice *> disconnectedDevices() const { return m_disconnected; }
    QList<HLConfigDevice *> errorDevices() const { return m_errors; }
    QList<HLConfigDevice *> connectedDevices() const { return m_connected; }
    QList<HLConfigDevice *> inProgressDevices() const { return m_inProgress; }

    void devsReadCfg(const QList<HLConfigDevice *> &devs, XwError &err);
    void devsWriteCfg(const QList<HLConfigDevice *> &devs, XwError &err);
    void devsReset(const QList<HLConfigDevice *> &devs, XwError &err);

    void retranslate();

Q_SIGNALS:
    void devConStateChanged();
    void devConTrackActiveChanged(bool active);

public Q_SLOTS:
    void allDevsOpenConnection();
    void allDevsCloseConnection();
    void devicesBrowse();
    void updateDevStateList();

private:
    void setActive(bool active);

    HLConfigDevicesCtl *m_devicesCtl = nullptr;
    QList<HLConfigDevice *> m_disconnected;
    QList<HLConfigDevice *> m_errors;
    QList<HLConfigDevice *> m_connected;
    QList<HLConfigDevice *> m_inProgress;
    bool m_active = false;
    QAction *m_openAction;
    QAction *m_closeAction;
    QAction *m_browseAction;
};
