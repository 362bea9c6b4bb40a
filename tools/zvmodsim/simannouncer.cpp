/*
 * Builds one multicast DNS service per simulated server from its module's codes, serial and port,
 * and registers them with a responder on an Mdns::Server. It then runs the Qt event loop until
 * SIGINT or SIGTERM. The signal reaches the loop through a pipe: the handler writes one byte, and
 * a socket notifier on the read end withdraws the services and quits. The servers' ports are read
 * while the services are built, so the servers must already be listening.
 */
#include "tools/zvmodsim/simannouncer.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QSocketNotifier>

#include <csignal>

#include <unistd.h>

#include "discovery/mdnsresponder.h"
#include "discovery/mdnsserver.h"
#include "discovery/mdnsservice.h"
#include "discovery/orka4netautodiscoveryservicetype.h"
#include "discovery/rovasnetautodiscoveryservicetype.h"
#include "tools/zvmodsim/zvsimserver.h"
#include "xwmeas/zvmoduletypeinfo.h"
#include "xwmeas/zvmoduletypes.h"

namespace {

// Created by run before the handlers are installed; index 0 is the read end and index 1 the write
// end.
int stopPipe[2] = {-1, -1};

void onStopSignal(int)
{
    const char c = 1;
    // The handler only writes to the pipe and calls nothing from Qt. If the pipe is full, the byte
    // is dropped and the write result is ignored.
    [[maybe_unused]] const ssize_t n = ::write(stopPipe[1], &c, 1);
}

// A host name label of letters, digits and hyphens.
QByteArray hostLabel(const QString &text)
{
    // For example, "TM-62 #7" gives "tm-62--7". Each byte of a non-ASCII character also becomes
    // '-', and the label is cut to 50 bytes.
    QByteArray out;
    for (const char c : text.toLower().toUtf8())
        out += ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) ? c : '-';
    return out.left(50);
}

Mdns::Service serviceOf(const ZvSimServer &server)
{
    const ZvSimModuleOptions &options = server.module().options();
    const ZvModuleInfoBlock &info = options.info;
    const XwMeas::ZvModuleTypeInfo *type =
        XwMeas::moduleTypeFor(info.typeCode, info.modificationCode, info.revision, info.systemCode);
    // System code 1 selects the Orka4 service type; every other code selects the Rovas type.
    const XwMeas::NetAutodiscoveryServiceType *serviceType = info.systemCode == 1
        ? static_cast<const XwMeas::NetAutodiscoveryServiceType *>(XwMeas::Orka4NetAutodiscoveryServiceType::instance())
        : XwMeas::RovasNetAutodiscoveryServiceType::instance();

    Mdns::Service s;
    s.setType(serviceType->fullServiceType().toUtf8());
    // Without an instance name given, the name is the modification name followed by the serial.
    const QString name = options.instanceName.isEmpty()
        ? QStringLiteral("%1 %2").arg(type->modificationName(), info.serial)
        : options.instanceName;
    // Cut to 63 bytes, the longest a DNS label may be.
    s.setName(name.toUtf8().left(63));
    // Gives the family's host prefix, then the serial label, then ".local.".
    s.setHostname(QByteArray(type->family()->hostPrefix) + hostLabel(info.serial) + ".local.");
    s.setPort(server.port());
    s.addAttribute("serial", info.serial.toUtf8());
    s.addAttribute("devname", type->modelName().toUtf8());
    s.addAttribute("devtype", type->kindName().toUtf8());
    // The module's revision serves as both devrev and hwrev.
    s.addAttribute("devrev", QByteArray::number(info.revision));
    s.addAttribute("fwver", info.firmwareVersion.toUtf8());
    s.addAttribute("hwtype", type->platformName().toUtf8());
    s.addAttribute("hwrev", QByteArray::number(info.revision));
    s.addAttribute("systype", QByteArray(type->family()->shortName));
    s.addAttribute("devtype_id", QByteArray::number(info.typeCode));
    s.addAttribute("devmod_id", QByteArray::number(info.modificationCode));
    s.addAttribute("system_id", QByteArray::number(info.systemCode));
    return s;
}

} // namespace

SimAnnouncer::SimAnnouncer(const std::vector<std::unique_ptr<ZvSimServer>> &servers, const QStringList &interfaceNames)
    : m_server(new Mdns::Server(this)), m_responder(new Mdns::Responder(m_server, this))
{
    m_server->setInterfaceNames(interfaceNames);
    for (const auto &server : servers) {
        // A module on every address answers with the interface's own.
        const QHostAddress address(server->module().options().address);
        m_responder->addService(serviceOf(*server), address == QHostAddress::AnyIPv4 ? QHostAddress() : address);
    }
}

void SimAnnouncer::withdraw()
{
    m_responder->stop();
}

int SimAnnouncer::run(const std::vector<std::unique_ptr<ZvSimServer>> &servers, const QStringList &interfaceNames)
{
    // Made before the announcer, so a failure returns 1 with nothing announced.
    if (::pipe(stopPipe) != 0)
        return 1;
    SimAnnouncer announcer(servers, interfaceNames);
    QSocketNotifier notifier(stopPipe[0], QSocketNotifier::Read);
    // Runs in the event loop, not in the signal handler, so withdraw can send its goodbyes before
    // the loop quits.
    QObject::connect(&notifier, &QSocketNotifier::activated, &announcer, [&announcer] {
        announcer.withdraw();
        QCoreApplication::quit();
    });
    // Installed last, once the notifier watches the pipe. The signals are delivered only because
    // main unblocked them before calling run.
    std::signal(SIGINT, onStopSignal);
    std::signal(SIGTERM, onStopSignal);
    return QCoreApplication::exec();
}
