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

} // namespace

ZvSimServer::ZvSimServer(std::unique_ptr<ZvSimModule> module, bool trace, int idleTimeoutMs, Output output)
    : m_module(std::move(module)),
      m_responder(*m_module),
      m_trace(trace),
      m_idleTimeoutMs(idleTimeoutMs),
      m_output(std::move(output))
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

bool ZvSimServer::listen(QString &error)
{
    const ZvSimModuleOptions &options = m_module->options();
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(options.port);
    const int one = 1;
    m_listenFd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (m_listenFd < 0 || inet_pton(AF_INET, options.address.toLatin1().constData(), &address.sin_addr) != 1
        || setsockopt(m_listenFd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one) != 0
        || ::bind(m_listenFd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0
        || ::listen(m_listenFd, SOMAXCONN) != 0) {
        error = QStringLiteral("cannot listen on %1:%2: %3")
                    .arg(options.address)
                    .arg(options.port)
                    .arg(QString::fromLocal8Bit(std::strerror(errno)));
        return false;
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
    m_thread = std::thread([this] { run(); });
}

void ZvSimServer::trace(const QString &event) const
{
    if (m_trace)
        m_output(QStringLiteral("%1 %2").arg(event).arg(port()));
}

void ZvSimServer::run()
{
    std::vector<pollfd> fds;
    for (;;) {
        Clock::time_point now = Clock::now();
        const bool accepting = now >= m_acceptPausedUntil;
        Clock::time_point next = accepting ? Clock::time_point::max() : m_acceptPausedUntil;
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
            m_output(QStringLiteral("error %1 poll failed").arg(port()));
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
                trace(QStringLiteral("disconnect"));
                m_clients[i].reset();
            }
        }
        std::erase(m_clients, nullptr);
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
        m_clients.push_back(std::make_unique<ZvSimConnection>(fd, now));
        trace(QStringLiteral("connect"));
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
        QByteArray request;
        const ZvSimConnection::Request taken = client.takeRequest(request);
        if (taken == ZvSimConnection::Request::Malformed)
            return false;
        if (taken == ZvSimConnection::Request::None) {
            if (!client.idle(now, m_idleTimeoutMs))
                return true;
            trace(QStringLiteral("idle"));
            return false;
        }
        if (!answer(client, request, now))
            return false;
    }
}

bool ZvSimServer::answer(ZvSimConnection &client, const QByteArray &request, Clock::time_point now)
{
    const ZvSimModuleOptions &options = m_module->options();
    if (options.dropAfter >= 0 && client.transactions >= options.dropAfter) {
        trace(QStringLiteral("drop"));
        return false;
    }
    ++client.transactions;
    // Formatting costs time; only when asked for.
    QString line;
    const QByteArray adu = m_responder.answer(request, m_trace ? &line : nullptr);
    // Trace first: whoever sees the answer can already read the line.
    if (m_trace)
        m_output(line);
    if (adu.isEmpty())
        return false;
    client.answer(adu, now + std::chrono::milliseconds(options.latencyMs), options.dripMs);
    return true;
}
