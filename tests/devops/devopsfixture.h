#pragma once

#include <QSignalSpy>
#include <QtTest>

#include <memory>

#include "devops/hlbgtasklauncher.h"
#include "devops/hldevicesmonitor.h"
#include "devops/hlerrorindication.h"
#include "devops/hlopprogressindication.h"
#include "devops/zvdevicesconctrl.h"
#include "hlconfig/hlconfig.h"
#include "hlconfig/hlconfigdevice.h"
#include "hlconfig/hlconfigdevicesctl.h"
#include "hlconfig/hlconfigdevicestateref.h"
#include "tests/hlconfig/hlconfigfixture.h"
#include "tests/modlink/zvsimprocess.h"

// Simulated modules on 127.0.0.<first+i>:502 and a document that names
// them by IP address, with a connection controller over it.
class ModulesFixture
{
public:
    // Creates the process-wide services on the test's main thread.
    static void startServices()
    {
        HLErrorIndication::instance();
        HLOpProgressIndication::instance();
        HLBgTaskLauncher::instance();
        HLDevicesMonitor::instance()->start();
    }

    static QString address(int n) { return QStringLiteral("127.0.0.%1").arg(n); }

    // `options[i]` are the simulator options of module i ("" for none); a
    // null entry (QString()) makes a document entry without a module.
    bool start(int first, const QStringList &options, int openTimeoutMs = 1500)
    {
        QStringList modules;
        for (int i = 0; i < options.size(); ++i) {
            if (!options.at(i).isNull())
                modules << address(first + i) + QStringLiteral(":502,serial=SIM-%1").arg(first + i)
                               + (options.at(i).isEmpty() ? QString() : QStringLiteral(",") + options.at(i));
        }
        if (!modules.isEmpty() && !sim.start(modules))
            return false;
        doc = std::make_unique<HLConfig>();
        ctrl = std::make_unique<ZvDevicesConCtrl>();
        ctrl->setReportResults(false);
        ctrl->setOpenTimeoutMs(openTimeoutMs);
        ctrl->setResetPauseMs(300);
        XwError err;
        for (int i = 0; i < options.size(); ++i)
            doc->devicesCtl()->addDevice(ipRef(address(first + i)), err);
        ctrl->setDevicesCtl(doc->devicesCtl());
        return err.isSuccess();
    }

    void stop()
    {
        if (ctrl)
            ctrl->allDevsCloseConnection();
        ctrl.reset();
        doc.reset();
        sim.stop();
    }

    QList<HLConfigDevice *> devices() const { return doc->devicesCtl()->allDevices(); }
    HLConfigDevice *device(int i) const { return devices().at(i); }

    static int conState(const HLConfigDevice *device)
    {
        const QSharedPointer<HLConfigDeviceStateRef> state = device->stateRef();
        return state ? state->conState() : HLConfigDeviceStateRef::NoConnection;
    }
    static XwError stateError(const HLConfigDevice *device)
    {
        const QSharedPointer<HLConfigDeviceStateRef> state = device->stateRef();
        return state ? state->error() : XwError();
    }

    // Waits (with the event loop turning) until the device shows `state`.
    static bool waitForState(const HLConfigDevice *device, int state, int timeoutMs)
    {
        QDeadlineTimer deadline(timeoutMs);
        while (conState(device) != state && !deadline.hasExpired())
            QTest::qWait(20);
        return conState(device) == state;
    }

    ZvSimProcess sim;
    std::unique_ptr<HLConfig> doc;
    std::unique_ptr<ZvDevicesConCtrl> ctrl;
};
