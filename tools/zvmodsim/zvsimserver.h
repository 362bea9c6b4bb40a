#pragma once

#include <QString>

#include <memory>
#include <thread>
#include <vector>

#include "tools/zvmodsim/zvsimconnection.h"
#include "tools/zvmodsim/zvsimmodule.h"
#include "tools/zvmodsim/zvsimresponder.h"
#include "tools/zvmodsim/zvsimtrace.h"

// Serves one simulated module over Modbus TCP on its own address and port,
// in a thread of its own, so that a slow module never holds up the others.
// Its clients are served side by side from one poll loop: a client that is
// slow or silent holds up nobody, and one that stays silent for the idle
// time-out is disconnected. The module's state is touched from this one
// thread only, so its commands never interleave.
//
// A module that is offline (coming up late, or restarting after a reset)
// keeps its port bound but does not listen, so connections to it are
// refused as they are by a module whose firmware is not yet running.
class ZvSimServer
{
public:
    static constexpr int DefaultIdleTimeoutMs = 60000;

    // `idleTimeoutMs` 0: clients are never disconnected for silence.
    ZvSimServer(std::unique_ptr<ZvSimModule> module, ZvSimTrace &trace, int idleTimeoutMs);
    // Stops serving, disconnects every client and frees the library's context.
    ~ZvSimServer();

    // Binds, and listens unless the module is to refuse connections at
    // first; false with a message in `error` on failure.
    bool listen(QString &error);
    quint16 port() const { return m_module->port(); }
    const ZvSimModule &module() const { return *m_module; }
    void start();

private:
    using Clock = ZvSimConnection::Clock;

    void run();
    bool bind(QString &error);
    // Starts listening once the offline time is over; false to try again later.
    bool goOnline();
    // Drops every client and refuses new ones for the module's offline time.
    void goOffline(int connectionId);
    void acceptClients(Clock::time_point now);
    // Reads, answers and sends for one client; false when it is to be closed.
    bool serve(ZvSimConnection &client, short revents, Clock::time_point now);
    bool answer(ZvSimConnection &client, const QByteArray &request, Clock::time_point now);
    // "EVENT PORT [DETAILS]" in the trace, when tracing.
    void trace(int connectionId, const QString &event, const QString &details = {}) const;

    std::unique_ptr<ZvSimModule> m_module;
    ZvSimResponder m_responder;
    ZvSimTrace &m_trace;
    int m_idleTimeoutMs = DefaultIdleTimeoutMs;
    int m_listenFd = -1;
    bool m_listening = false;
    Clock::time_point m_offlineUntil; // while not listening
    int m_restartedBy = 0;            // the connection whose reset takes the module offline
    int m_wake[2] = {-1, -1};         // written to stop the loop
    Clock::time_point m_acceptPausedUntil;
    std::vector<std::unique_ptr<ZvSimConnection>> m_clients;
    std::thread m_thread;
};
