/*
 * Serves one client socket without ever blocking. receive() appends what recv returns to an input
 * buffer, and takeRequest() cuts whole Modbus TCP frames off its front. answer() queues one reply,
 * overwriting any not fully sent, and send() pushes it out whole or a byte per drip interval.
 * events() and nextDeadline() tell the poll loop what to wait for and until when, and idle()
 * reuses that deadline.
 */
#include "tools/zvmodsim/zvsimconnection.h"

#include <modbus.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace {

constexpr int Header = 7; // MBAP header of Modbus TCP, unit identifier included
// Requests sent ahead of their answers are kept up to this much; beyond it
// the client waits, as it would for a module's full receive buffer.
constexpr qsizetype MaxBuffered = 64 * 1024;

quint16 be16(const char *p)
{
    // Big-endian 16-bit read; the quint8 casts keep a signed char from sign-extending into the
    // high byte.
    return quint16(quint8(p[0]) << 8 | quint8(p[1]));
}

} // namespace

ZvSimConnection::ZvSimConnection(int fd, int id, Clock::time_point now)
    : m_fd(fd), m_id(id), m_lastActivity(now)
{
}

ZvSimConnection::~ZvSimConnection()
{
    ::close(m_fd);
}

short ZvSimConnection::events() const
{
    // Reading stops once MaxBuffered bytes wait, until takeRequest() drains them.
    short events = m_input.size() < MaxBuffered ? POLLIN : 0;
    // POLLOUT only after a send found the buffer full; otherwise the deadline paces sending.
    if (m_blocked)
        events |= POLLOUT;
    return events;
}

bool ZvSimConnection::receive(Clock::time_point now)
{
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, 0);
        if (n > 0) {
            m_input.append(buffer, n);
            m_lastActivity = now;
            return true;
        }
        if (n < 0 && errno == EINTR)
            continue;
        // n == 0 is an orderly close and other errors a broken link, both false; EAGAIN only means
        // nothing more has arrived.
        return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }
}

ZvSimConnection::Request ZvSimConnection::takeRequest(QByteArray &adu)
{
    if (m_input.size() < Header)
        return Request::None;
    // Protocol 0, and a length that covers the unit identifier and a PDU.
    const int following = be16(m_input.constData() + 4);
    if (be16(m_input.constData() + 2) != 0 || following < 2 || Header - 1 + following > MODBUS_TCP_MAX_ADU_LENGTH)
        return Request::Malformed;
    // The length field counts from the unit identifier, the header's last byte: a field of 6 gives
    // a 12-byte frame.
    const int length = Header - 1 + following;
    if (m_input.size() < length)
        return Request::None;
    adu = m_input.left(length);
    m_input.remove(0, length);
    return Request::Complete;
}

void ZvSimConnection::answer(const QByteArray &adu, Clock::time_point at, int dripMs)
{
    m_answer = adu;
    m_sent = 0;
    m_nextSend = at;
    m_dripMs = dripMs;
}

bool ZvSimConnection::send(Clock::time_point now)
{
    if (m_answer.isEmpty() || now < m_nextSend)
        return true;
    const qsizetype count = m_dripMs > 0 ? 1 : m_answer.size() - m_sent;
    ssize_t n;
    do {
        n = ::send(m_fd, m_answer.constData() + m_sent, size_t(count), MSG_NOSIGNAL);
    } while (n < 0 && errno == EINTR);
    if (n < 0) {
        m_blocked = errno == EAGAIN || errno == EWOULDBLOCK;
        return m_blocked;
    }
    m_blocked = false;
    m_lastActivity = now;
    m_sent += n;
    // A partial send without drip leaves m_nextSend in the past, so the next pass retries at once.
    if (m_sent == m_answer.size()) {
        m_answer.clear();
        m_sent = 0;
    } else if (m_dripMs > 0) {
        m_nextSend = now + std::chrono::milliseconds(m_dripMs);
    }
    return true;
}

bool ZvSimConnection::idle(Clock::time_point now, int idleTimeoutMs) const
{
    return now >= nextDeadline(idleTimeoutMs) && !answering();
}

ZvSimConnection::Clock::time_point ZvSimConnection::nextDeadline(int idleTimeoutMs) const
{
    if (answering())
        return m_blocked ? Clock::time_point::max() : m_nextSend;
    if (idleTimeoutMs <= 0)
        return Clock::time_point::max();
    return m_lastActivity + std::chrono::milliseconds(idleTimeoutMs);
}
