/*
 * Sets up and tears down what a command over a configuration document needs. start() parses the
 * shared options, creates the process-wide singletons, loads DOC, picks the module entries and
 * then builds the connection controller. openConnection() starts the devices monitor once and
 * opens the chosen entries; shutDown(), or the destructor, stops everything again. report() and
 * its helpers turn per-module results into the JSON answer and the exit code.
 */
#include "tools/zvctl/zvctlmodulessession.h"

#include <QJsonArray>

#include "devops/hlbgtasklauncher.h"
#include "devops/hldevicesmonitor.h"
#include "devops/hlerrorindication.h"
#include "devops/hlopprogressindication.h"
#include "devops/zvdevicesconctrl.h"
#include "hlconfig/hlconfig.h"
#include "hlconfig/hlconfigdevice.h"
#include "hlconfig/hlconfigdevicesctl.h"
#include "tools/zvctl/zvctlcommand.h"

ZvctlModulesSession::ZvctlModulesSession() = default;

ZvctlModulesSession::~ZvctlModulesSession()
{
    // Destruction also shuts down, so a command that returns early leaves no background work
    // running; shutDown() does nothing when nothing was started.
    shutDown();
}

int ZvctlModulesSession::start(QCommandLineParser &parser, const QStringList &arguments, const QString &command)
{
    const QCommandLineOption deviceOpt(QStringLiteral("device"), QStringLiteral("Only the module ID (Device3); repeatable"),
                                       QStringLiteral("ID"));
    const QCommandLineOption timeoutOpt(QStringLiteral("open-timeout"),
                                        QStringLiteral("Time a module gets to connect (ms, default 5000)"),
                                        QStringLiteral("MS"), QStringLiteral("5000"));
    parser.addOption(deviceOpt);
    parser.addOption(timeoutOpt);
    parser.addPositionalArgument(QStringLiteral("DOC"), QStringLiteral("Configuration file (.zvcfg)"));
    if (!ZvctlCommand::parseArguments(parser, arguments))
        return ZvctlCommand::usageError(parser.errorText());
    if (parser.positionalArguments().size() != 1)
        return ZvctlCommand::usageError(QStringLiteral("%1 takes exactly one DOC").arg(command));
    bool ok = false;
    // The option defaults to "5000", so toInt() can fail only on text the user gave.
    m_openTimeoutMs = parser.value(timeoutOpt).toInt(&ok);
    if (!ok || m_openTimeoutMs < 1 || m_openTimeoutMs > 600000)
        return ZvctlCommand::usageError(QStringLiteral("--open-timeout takes 1..600000 ms"));

    // The process-wide services, made here on the main thread before any
    // worker exists.
    HLErrorIndication::instance();
    HLOpProgressIndication::instance();
    HLBgTaskLauncher::instance();
    HLDevicesMonitor::instance();

    m_doc = std::make_unique<HLConfig>();
    XwError err;
    m_doc->loadFromFile(parser.positionalArguments().constFirst(), err);
    if (err.isError())
        return ZvctlCommand::fail(err);

    HLConfigDevicesCtl *devicesCtl = m_doc->devicesCtl();
    const QStringList wanted = parser.values(deviceOpt);
    // Without --device every enabled entry is taken. With it, entries follow the order given, a
    // repeated ID is kept once, and an unknown ID ends with a usage error.
    if (wanted.isEmpty()) {
        m_devices = devicesCtl->enabledDevices();
    } else {
        for (const QString &id : wanted) {
            HLConfigDevice *device = devicesCtl->findByInstanceText(id);
            if (!device)
                return ZvctlCommand::usageError(QStringLiteral("no module %1 in the document").arg(id));
            if (!m_devices.contains(device))
                m_devices.append(device);
        }
    }
    m_ctrl = std::make_unique<ZvDevicesConCtrl>();
    m_ctrl->setReportResults(false);
    m_ctrl->setOpenTimeoutMs(m_openTimeoutMs);
    m_ctrl->setDevicesCtl(devicesCtl);
    // -1 tells the caller to go on; any other return value is already an exit code.
    return -1;
}

void ZvctlModulesSession::openConnection()
{
    // m_started makes the monitor start only on the first call and tells shutDown() that there is
    // something to stop.
    if (!m_started) {
        m_started = true;
        HLDevicesMonitor::instance()->start();
    }
    m_ctrl->openConnection(m_devices, false);
}

void ZvctlModulesSession::shutDown()
{
    if (!m_started)
        return;
    m_started = false;
    // Connections are closed and background tasks asked to stop before the monitor stops;
    // waitAll() comes last and blocks until the launcher's tasks have ended.
    m_ctrl->allDevsCloseConnection();
    HLBgTaskLauncher::instance()->stopAll();
    HLDevicesMonitor::instance()->stop();
    HLBgTaskLauncher::instance()->waitAll();
}

QJsonValue ZvctlModulesSession::errorJson(const XwError &err)
{
    // A successful module gets null, not an object, in its "error" field.
    if (err.isSuccess())
        return QJsonValue::Null;
    return QJsonObject{{QStringLiteral("type"), err.type()},
                       {QStringLiteral("code"), err.code()},
                       {QStringLiteral("message"), err.text()}};
}

QJsonObject ZvctlModulesSession::moduleJson(const ZvDeviceOpResult &result)
{
    return QJsonObject{{QStringLiteral("instance"), result.instanceText},
                       {QStringLiteral("displayName"), result.displayName},
                       {QStringLiteral("result"), result.error.isSuccess() ? QStringLiteral("ok") : QStringLiteral("error")},
                       {QStringLiteral("error"), errorJson(result.error)}};
}

int ZvctlModulesSession::report(const QString &operationId, const ZvDeviceOpResults &results, const XwError &err)
{
    QJsonArray modules;
    XwError first;
    for (const ZvDeviceOpResult &result : results) {
        modules.append(moduleJson(result));
        // Each module's error, and then err, is added to one XwError. The JSON is printed before
        // that error is examined, so stdout holds the answer even when the command fails.
        first.add(result.error);
    }
    first.add(err);
    const int printed = ZvctlCommand::printJson(
        QJsonObject{{QStringLiteral("operation"), operationId}, {QStringLiteral("modules"), modules}});
    if (first.isError())
        return ZvctlCommand::fail(first);
    // With no error the exit code is printJson()'s, which is Failure when stdout could not be
    // written.
    return printed;
}
