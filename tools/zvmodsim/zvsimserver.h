#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "tools/zvmodsim/zvsimconnection.h"
#include "tools/zvmodsim/zvsimmodule.h"
#include "tools/zvmodsim/zvsimresponder.h"

// Serves one simulated module over Modbus TCP on its own address and port,
// in a thread of its own, so that a slow module never holds up the others.
// Its clients are served side by side from one poll loop: a client that is
// slow or silent holds up nobody, and one that stays silent for the idle
// time-out is disconnected. The module's state is touched from this one
// thread only, so its commands never interleave.
class ZvSimServer
{
public:
    using Output = std::function<void(const QString &line)>;
    static constexpr int DefaultIdleTimeoutMs = 60000;

    // `idleTimeoutMs` 0: clients are never disconnected for silence.
    ZvSimServer(std::unique_ptr<ZvSimModule> module, bool trace, int idleTimeoutMs, Output output);
    // Stops serving, disconnects every client and frees the library's context.
    ~ZvSimServer();

    // Binds and listens; false with a message in `error` on failure.
    bool listen(QString &error);
    quint16 port() const { return m_module->port(); }
    const ZvSimModule &module() const { return *m_module; }
    void start();

private:
    using Clock = ZvSimConnection::Clock;

    void run();
    void acceptClients(Clock::time_point now);
    // Reads, answers and sends for one client; false when it is to be closed.
    bool serve(ZvSimConnection &client, short revents, Clock::time_point now);
    bool answer(ZvSimConnection &client, const QByteArray &request, Clock::time_point now);
    void trace(const QString &event) const;

    std::unique_ptr<ZvSimModule> m_module;
    ZvSimResponder m_responder;
    bool m_trace = false;
    int m_idleTimeoutMs = DefaultIdleTimeoutMs;
    Output m_output;
    int m_listenFd = -1;
    int m_wake[2] = {-1, -1}; // written to stop the loop
    Clock::time_point m_acceptPausedUntil;
    std::vector<std::unique_ptr<ZvSimConnection>> m_clients;
    std::thread m_thread;
};
