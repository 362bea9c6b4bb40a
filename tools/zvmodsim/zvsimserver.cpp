#include "tools/zvmodsim/zvsimserver.h"

#include <QByteArray>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>

namespace {

// When the process is out of descriptors, clients wait in the backlog
// for a while rather than have the loop spin on a listener it cannot serve.
constexpr auto AcceptPause = std::chrono::milliseconds(100);
// When the port cannot be taken again after a restart (another socket got
// it meanwhile), the module tries again this much later.
constexpr auto RebindPause = std::chrono::milliseconds(100);

} // namespace

ZvSimServer::ZvSimServer(std::unique_ptr<ZvSimModule> module, ZvSimTrace &trace, int idleTimeoutMs)
    : m_module(std::move(module)),
      m_responder(*m_module),
      m_trace(trace),
      m_idleTimeoutMs(idleTimeoutMs)
{
}

ZvSimServer::~ZvSimServer()
{
    if (m_thread.joinable()) {
        const char stop = 1;
        [[maybe_unused]] const ssize_t n = ::write(m_wake[1], &stop, 1);
        m_thread.join();
    }
    m_clients.clear();
    for (int fd : {m_listenFd, m_wake[0], m_wake[1]}) {
        if (fd >= 0)
            ::close(fd);
    }
}

bool ZvSimServer::bind(QString &error)
{
    const ZvSimModuleOptions &options = m_module->options();
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // Bound again after a restart, on the port it had.
    address.sin_port = htons(m_module->port() ? m_module->port() : options.port);
    const int one = 1;
    m_listenFd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (m_listenFd < 0 || inet_pton(AF_INET, options.address.toLatin1().constData(), &address.sin_addr) != 1
        || setsockopt(m_listenFd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one) != 0
        || ::bind(m_listenFd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        error = QStringLiteral("cannot bind %1:%2: %3")
                    .arg(options.address)
                    .arg(ntohs(address.sin_port))
                    .arg(QString::fromLocal8Bit(std::strerror(errno)));
        if (m_listenFd >= 0)
            ::close(m_listenFd);
        m_listenFd = -1;
        return false;
    }
    return true;
}

bool ZvSimServer::listen(QString &error)
{
    const ZvSimModuleOptions &options = m_module->options();
    if (!bind(error))
        return false;
    // A module that comes up late has its port, but nobody answers on it yet.
    if (options.refuseForMs <= 0) {
        if (::listen(m_listenFd, SOMAXCONN) != 0) {
            error = QStringLiteral("cannot listen on %1:%2: %3")
                        .arg(options.address)
                        .arg(options.port)
                        .arg(QString::fromLocal8Bit(std::strerror(errno)));
            return false;
        }
        m_listening = true;
    }
    sockaddr_in bound{};
    socklen_t length = sizeof bound;
    getsockname(m_listenFd, reinterpret_cast<sockaddr *>(&bound), &length);
    m_module->setPort(ntohs(bound.sin_port));
    if (::pipe2(m_wake, O_CLOEXEC) != 0) {
        error = QStringLiteral("cannot create a pipe: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    return m_responder.init(error);
}

void ZvSimServer::start()
{
    // Just before "ready": the late module's time counts from about then.
    m_offlineUntil = Clock::now() + std::chrono::milliseconds(m_module->options().refuseForMs);
    m_thread = std::thread([this] { run(); });
}

void ZvSimServer::trace(int connectionId, const QString &event, const QString &details) const
{
    if (!m_trace.enabled())
        return;
    const QString text = QStringLiteral("%1 %2").arg(event).arg(port());
    m_trace.event(connectionId, details.isEmpty() ? text : text + QLatin1Char(' ') + details);
}

bool ZvSimServer::goOnline()
{
    QString error;
    if (m_listenFd < 0 && !bind(error))
        return false;
    if (::listen(m_listenFd, SOMAXCONN) != 0)
        return false;
    m_listening = true;
    trace(ZvSimTrace::NoConnection, QStringLiteral("online"));
    return true;
}

void ZvSimServer::goOffline(int connectionId)
{
    const int offlineMs = m_module->options().offlineAfterResetMs;
    trace(connectionId, QStringLiteral("offline"), QStringLiteral("ms=%1").arg(offlineMs));
    // Counted from the line above, so that the trace shows the whole time.
    m_offlineUntil = Clock::now() + std::chrono::milliseconds(offlineMs);
    // The listener goes first, so that whoever sees a connection dropped
    // finds new ones refused. Closing it refuses whatever waits in its
    // backlog; binding at once keeps the port for when the module is back.
    ::close(m_listenFd);
    m_listenFd = -1;
    m_listening = false;
    QString error;
    if (!bind(error))
        m_trace.print(QStringLiteral("error %1 %2").arg(port()).arg(error));
    for (auto &client : m_clients) {
        trace(client->id(), QStringLiteral("disconnect"));
        client.reset();
    }
    m_clients.clear();
}

void ZvSimServer::run()
{
    std::vector<pollfd> fds;
    for (;;) {
        Clock::time_point now = Clock::now();
        if (!m_listening && now >= m_offlineUntil && !goOnline())
            m_offlineUntil = now + RebindPause;
        const bool accepting = m_listening && now >= m_acceptPausedUntil;
        Clock::time_point next = Clock::time_point::max();
        if (!m_listening)
            next = m_offlineUntil;
        else if (!accepting)
            next = m_acceptPausedUntil;
        fds.clear();
        fds.push_back({m_wake[0], POLLIN, 0});
        fds.push_back({accepting ? m_listenFd : -1, POLLIN, 0}); // poll skips a negative descriptor
        for (const auto &client : m_clients) {
            fds.push_back({client->fd(), client->events(), 0});
            next = std::min(next, client->nextDeadline(m_idleTimeoutMs));
        }
        int timeoutMs = -1;
        if (next != Clock::time_point::max()) {
            // Rounded up: waking before the deadline would only poll again.
            const auto wait = std::chrono::ceil<std::chrono::milliseconds>(next - now).count();
            timeoutMs = int(std::clamp<decltype(wait)>(wait, 0, INT_MAX));
        }
        if (::poll(fds.data(), fds.size(), timeoutMs) < 0) {
            if (errno == EINTR)
                continue;
            m_trace.print(QStringLiteral("error %1 poll failed").arg(port()));
            return;
        }
        if (fds[0].revents)
            return;
        now = Clock::now();
        const size_t polled = m_clients.size();
        if (fds[1].revents)
            acceptClients(now);
        // Clients accepted just now were not polled; they have nothing to read yet.
        for (size_t i = 0; i < m_clients.size(); ++i) {
            if (!serve(*m_clients[i], i < polled ? fds[i + 2].revents : 0, now)) {
                trace(m_clients[i]->id(), QStringLiteral("disconnect"));
                m_clients[i].reset();
            }
        }
        std::erase(m_clients, nullptr);
        if (m_restartedBy) {
            goOffline(std::exchange(m_restartedBy, 0));
        }
    }
}

void ZvSimServer::acceptClients(Clock::time_point now)
{
    for (;;) {
        const int fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM)
                m_acceptPausedUntil = now + AcceptPause;
            return;
        }
        // Answers go out whole and at once, as a module's do (or a byte at
        // a time when dripping, each byte its own segment).
        const int one = 1;
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        m_clients.push_back(std::make_unique<ZvSimConnection>(fd, m_trace.newConnectionId(), now));
        trace(m_clients.back()->id(), QStringLiteral("connect"));
    }
}

bool ZvSimServer::serve(ZvSimConnection &client, short revents, Clock::time_point now)
{
    if ((revents & (POLLIN | POLLHUP | POLLERR)) && !client.receive(now))
        return false;
    // Requests are answered one after the other, each once the one before
    // has gone out whole.
    for (;;) {
        if (!client.send(now))
            return false;
        if (client.answering())
            return true;
        if (client.offlineAfterAnswer) {
            // The reset is answered; the module restarts once this round is through.
            client.offlineAfterAnswer = false;
            m_restartedBy = client.id();
            return true;
        }
        QByteArray request;
        const ZvSimConnection::Request taken = client.takeRequest(request);
        if (taken == ZvSimConnection::Request::Malformed)
            return false;
        if (taken == ZvSimConnection::Request::None) {
            if (!client.idle(now, m_idleTimeoutMs))
                return true;
            trace(client.id(), QStringLiteral("idle"));
            return false;
        }
        if (!answer(client, request, now))
            return false;
    }
}

bool ZvSimServer::answer(ZvSimConnection &client, const QByteArray &request, Clock::time_point now)
{
    const ZvSimModuleOptions &options = m_module->options();
    if (options.hang) {
        // Taken in and forgotten: the module neither acts nor answers.
        if (m_trace.enabled())
            trace(client.id(), QStringLiteral("tx"), QStringLiteral("fc=%1 hang").arg(quint8(request.at(7))));
        return true;
    }
    if (options.dropAfter >= 0 && client.transactions >= options.dropAfter) {
        trace(client.id(), QStringLiteral("drop"));
        return false;
    }
    ++client.transactions;
    // Formatting costs time; only when asked for.
    QString line;
    const QByteArray adu = m_responder.answer(request, m_trace.enabled() ? &line : nullptr);
    // Trace first: whoever sees the answer can already read the line.
    if (m_trace.enabled())
        m_trace.event(client.id(), line);
    if (m_module->takeRestart() && options.offlineAfterResetMs >= 0)
        client.offlineAfterAnswer = true;
    if (adu.isEmpty())
        return false;
    client.answer(adu, now + std::chrono::milliseconds(options.latencyMs), options.dripMs);
    return true;
}
