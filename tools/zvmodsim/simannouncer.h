#pragma once

#include <QObject>
#include <QStringList>

#include <memory>
#include <vector>

class ZvSimServer;

namespace Mdns {
class Responder;
class Server;
}

// Announces simulated modules by multicast DNS as real modules announce
// themselves: the service type of the module's family, its instance name,
// a host name of the family's prefix, its Modbus port and a TXT record with
// its codes, serial number and firmware version. Withdraws them with
// goodbyes when the process is told to stop (SIGINT, SIGTERM).
class SimAnnouncer : public QObject
{
    Q_OBJECT

public:
    // Runs the event loop until told to stop; the process's exit code.
    static int run(const std::vector<std::unique_ptr<ZvSimServer>> &servers, const QStringList &interfaceNames);

private:
    SimAnnouncer(const std::vector<std::unique_ptr<ZvSimServer>> &servers, const QStringList &interfaceNames);
    void withdraw();

    Mdns::Server *m_server;
    Mdns::Responder *m_responder;
};
