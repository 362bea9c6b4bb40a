// zvctl check TARGET: the connection check the program runs from its add
// dialog: the device monitor opens the module, and closes it again.
#include <QHostAddress>
#include <QJsonObject>

#include "devops/hlbgtasklauncher.h"
#include "devops/hldevcheckconnectiontask.h"
#include "devops/hldevicesmonitor.h"
#include "devops/hlerrorindication.h"
#include "devops/hlfinishstate.h"
#include "devops/hlopprogressindication.h"
#include "devops/hloprunner.h"
#include "modlink/zvdevicerefipaddr.h"
#include "tools/zvctl/zvctlcommand.h"
#include "tools/zvctl/zvctltarget.h"
#include "xwmeas/xwipv4.h"

namespace {

class CheckCommand : public ZvctlCommand
{
public:
    CheckCommand()
        : ZvctlCommand(QStringLiteral("check"), QStringLiteral("check TARGET [--timeout MS]"),
                       QStringLiteral("Check through the device monitor that the module at TARGET (an IPv4 address) opens"))
    {
    }

    int run(const QStringList &arguments) override
    {
        QCommandLineParser parser;
        ZvConnectionParams params;
        if (const int code = ZvctlTarget::parse(parser, arguments, params); code >= 0)
            return code;
        // Configured modules are named by their IPv4 address on the module port.
        quint32 address = 0;
        // Only a module address on port 502 is accepted; host names and other ports are rejected
        // as usage errors.
        if (!XwMeas::XwIPv4::parse(params.host, address) || !XwMeas::XwIPv4::isModuleAddress(address)
            || params.port != 502)
            return usageError(QStringLiteral("check takes a module's IPv4 address (port 502)"));

        // Fetched so these singletons exist before the operation runs.
        HLErrorIndication::instance();
        HLOpProgressIndication::instance();
        HLBgTaskLauncher *launcher = HLBgTaskLauncher::instance();
        HLDevicesMonitor *monitor = HLDevicesMonitor::instance();
        // The monitor is started before the check task runs.
        monitor->start();

        const XwMeas::ZvDeviceRefIpAddr ref(QHostAddress(params.host), quint32(params.timeoutMs));
        auto result = QSharedPointer<HLDevCheckConnectionTask::Result>::create();
        // The task fills the shared result, which is read after the run finishes.
        auto *task = new HLDevCheckConnectionTask(ref, nullptr, result);
        const HLFinishState state
            = HLOpRunner::run(task, HLDevCheckConnectionTask::opTypeDescr(), HLDevCheckConnectionTask::opId(), false);
        // Launcher and monitor are stopped, then the launcher waits for its tasks, before the
        // result is used.
        launcher->stopAll();
        monitor->stop();
        launcher->waitAll();
        // The error comes from the finish state of the run.
        if (state.error.isError())
            return fail(state.error);
        return printJson(QJsonObject{{QStringLiteral("reachable"), true},
                                     {QStringLiteral("serial"), result->serial},
                                     {QStringLiteral("typeName"), result->typeName}});
    }
};

CheckCommand command;

} // namespace
