#include "modlink/zvmodbusconnection.h"

#include <QElapsedTimer>
#include <QMutexLocker>

#include <modbus.h>

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/select.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "modlink/zverrors.h"
#include "modlink/zvproto.h"

using XwMeas::ZvErrors;

namespace {

// Connects a non-blocking TCP socket to the first address of `node` that
// answers within `timeoutMs` (waiting with poll(), which has no descriptor
// limit) and returns it, or -1 with the error. A descriptor libmodbus could
// not wait on is refused before anything waits on it.
int connectSocket(const QByteArray &node, const QByteArray &service, quint32 timeoutMs, XwError &err)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_protocol = IPPROTO_TCP;
    addrinfo *found = nullptr;
    if (::getaddrinfo(node.constData(), service.constData(), &hints, &found) != 0 || !found) {
        err += ZvErrors::protocolError(ZvErrors::CannotConnect);
        return -1;
    }
    QElapsedTimer elapsed;
    elapsed.start();
    int connected = -1;
    for (addrinfo *ai = found; ai && connected < 0; ai = ai->ai_next) {
        const int s = ::socket(ai->ai_family, ai->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, ai->ai_protocol);
        if (s < 0)
            continue;
        if (!ZvModbusConnection::descriptorUsable(s)) {
            ::close(s);
            err += ZvModbusConnection::descriptorError(s);
            break;
        }
        bool done = ::connect(s, ai->ai_addr, ai->ai_addrlen) == 0;
        if (!done && errno == EINPROGRESS) {
            pollfd wait{s, POLLOUT, 0};
            int ready = 0;
            do {
                const qint64 left = qMax<qint64>(0, qint64(timeoutMs) - elapsed.elapsed());
                ready = ::poll(&wait, 1, int(left));
            } while (ready < 0 && errno == EINTR);
            int soError = 0;
            socklen_t length = sizeof soError;
            done = ready == 1 && ::getsockopt(s, SOL_SOCKET, SO_ERROR, &soError, &length) == 0 && soError == 0;
        }
        if (done) {
            const int on = 1;
            ::setsockopt(s, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
            connected = s;
        } else {
            ::close(s);
        }
    }
    ::freeaddrinfo(found);
    if (connected < 0)
        err += ZvErrors::protocolError(ZvErrors::CannotConnect);
    return connected;
}

} // namespace

bool ZvModbusConnection::descriptorUsable(int fd)
{
    return fd >= 0 && fd < FD_SETSIZE;
}

XwError ZvModbusConnection::descriptorError(int fd)
{
    return XwError(ZvErrors::CannotConnect, ZvErrors::protocolType(),
                   QStringList{ZvErrors::protocolText(ZvErrors::CannotConnect),
                               ZvErrors::tr("Too many files are open: socket %1 is beyond the limit of %2")
                                   .arg(fd)
                                   .arg(FD_SETSIZE)});
}

ZvModbusConnection::ZvModbusConnection()
    : ZvModbusConnection(ZvLinkKeys::fromSettings())
{
}

ZvModbusConnection::ZvModbusConnection(const ZvLinkKeys &keys)
    : m_keys(keys)
{
}

ZvModbusConnection::~ZvModbusConnection()
{
    close();
}

void ZvModbusConnection::closeLocked()
{
    if (m_ctx) {
        modbus_close(m_ctx);
        modbus_free(m_ctx);
        m_ctx = nullptr;
    }
    m_opened = false;
    m_lost = false;
}

void ZvModbusConnection::open(const ZvConnectionParams &params, XwError &err)
{
    if (err.isError())
        return;
    QMutexLocker locker(&m_lock);
    if (m_opened || m_ctx)
        closeLocked();

    const QByteArray node = params.host.toLocal8Bit();
    const QByteArray service = QByteArray::number(params.port);
    modbus_t *ctx = modbus_new_tcp_pi(node.constData(), service.constData());
    if (!ctx) {
        err += ZvErrors::protocolError(ZvErrors::InvalidConnectionParams);
        return;
    }
    // The time-out bounds the whole of every transaction, whatever the peer
    // does: with no time allowed between bytes of its own, the library waits
    // for the rest of an answer only as long as is left of the response
    // time-out, so a module that drips its answer cannot stretch it. The
    // library waits for the connection itself with the response time-out too.
    modbus_set_response_timeout(ctx, params.timeoutMs / 1000, (params.timeoutMs % 1000) * 1000);
    modbus_set_byte_timeout(ctx, 0, 0);
    // The library waits with select(), which aborts the process on a
    // descriptor at or beyond FD_SETSIZE; its own connect would already
    // wait so. The socket is connected here instead, within the same
    // time-out, and handed over only when the library can wait on it.
    const int socket = connectSocket(node, service, params.timeoutMs, err);
    if (socket < 0) {
        modbus_free(ctx);
        return;
    }
    modbus_set_socket(ctx, socket);
    m_ctx = ctx;
    m_host = params.host;
    m_port = params.port;
    m_timeoutMs = params.timeoutMs;
    m_lost = false;
    m_opened = true;
}

void ZvModbusConnection::close()
{
    QMutexLocker locker(&m_lock);
    closeLocked();
}

bool ZvModbusConnection::isOpened() const
{
    return m_opened;
}

bool ZvModbusConnection::isLost() const
{
    return m_lost;
}

QString ZvModbusConnection::host() const
{
    QMutexLocker locker(&m_lock);
    return m_host;
}

quint16 ZvModbusConnection::port() const
{
    QMutexLocker locker(&m_lock);
    return m_port;
}

quint32 ZvModbusConnection::timeoutMs() const
{
    QMutexLocker locker(&m_lock);
    return m_timeoutMs;
}

ZvLinkKeys ZvModbusConnection::linkKeys() const
{
    QMutexLocker locker(&m_lock);
    return m_keys;
}

void ZvModbusConnection::setLinkKeys(const ZvLinkKeys &keys)
{
    QMutexLocker locker(&m_lock);
    m_keys = keys;
}

// Called with the lock held. An error the caller already holds is kept as it
// is: it is the first failure of the sequence and the one worth reporting
// (a failed open would otherwise come out as "not opened").
bool ZvModbusConnection::checkConnection(XwError &err) const
{
    if (err.isError())
        return false;
    if (!m_ctx)
        err = ZvErrors::protocolError(ZvErrors::NotOpened);
    else if (m_lost)
        err = ZvErrors::protocolError(ZvErrors::ConnectionLost);
    return err.isSuccess();
}

void ZvModbusConnection::failTransaction(XwError &err)
{
    m_lost = true;
    err = ZvErrors::protocolError(ZvErrors::ConnectionLost);
}

// One primitive: connection check, the library call under the lock, and the
// lost mark on any result other than the expected count. True only if a call
// was made and it failed other than by a time-out, which is when the error
// register is worth asking: a module that did not answer in time would only
// keep the caller waiting again. `started`, when given, is started as the
// call begins.
template<typename Call>
bool ZvModbusConnection::transact(XwError &err, int expected, Call call, QElapsedTimer *started)
{
    QMutexLocker locker(&m_lock);
    if (!checkConnection(err))
        return false;
    if (started)
        started->start();
    ++m_transactions;
    if (call(m_ctx) == expected)
        return false;
    const bool timedOut = errno == ETIMEDOUT;
    failTransaction(err);
    return !timedOut;
}

void ZvModbusConnection::readInputRegisters(int number, int count, quint16 *out, XwError &err)
{
    transact(err, count, [&](modbus_t *ctx) { return modbus_read_input_registers(ctx, number - 1, count, out); });
}

void ZvModbusConnection::writeRegisters(int number, int count, const quint16 *in, XwError &err)
{
    transact(err, count, [&](modbus_t *ctx) { return modbus_write_registers(ctx, number - 1, count, in); });
}

void ZvModbusConnection::writeReadRegisters(int writeNumber, int writeCount, const quint16 *in,
                                            int readNumber, int readCount, quint16 *out, XwError &err)
{
    transact(err, readCount, [&](modbus_t *ctx) {
        return modbus_write_and_read_registers(ctx, writeNumber - 1, writeCount, in,
                                               readNumber - 1, readCount, out);
    });
}

void ZvModbusConnection::writeRegistersWithStatus(int number, int count, const quint16 *in, XwError &err)
{
    QElapsedTimer started;
    if (transact(err, count, [&](modbus_t *ctx) { return modbus_write_registers(ctx, number - 1, count, in); },
                 &started))
        queryErrorRegister(started, err);
}

void ZvModbusConnection::writeReadRegistersWithStatus(int writeNumber, int writeCount, const quint16 *in,
                                                      int readNumber, int readCount, quint16 *out,
                                                      XwError &err)
{
    QElapsedTimer started;
    const bool failed = transact(
        err, readCount,
        [&](modbus_t *ctx) {
            return modbus_write_and_read_registers(ctx, writeNumber - 1, writeCount, in, readNumber - 1,
                                                   readCount, out);
        },
        &started);
    if (failed)
        queryErrorRegister(started, err);
}

// After a failed write the module may have left the reason in its error
// register. The link is already marked lost, but the context is still there,
// so ask once, bypassing the lost check. A separate transaction: another
// caller may get in between, which is harmless. It has what is left of the
// time-out since the write began, so that the write and its explanation
// together take no longer than one transaction may.
void ZvModbusConnection::queryErrorRegister(const QElapsedTimer &started, XwError &err)
{
    QMutexLocker locker(&m_lock);
    if (!m_ctx)
        return;
    const qint64 leftUs = qint64(m_timeoutMs) * 1000 - started.nsecsElapsed() / 1000;
    if (leftUs <= 0)
        return;
    modbus_set_response_timeout(m_ctx, quint32(leftUs / 1000000), quint32(leftUs % 1000000));
    quint16 code = 0;
    ++m_transactions;
    const bool answered = modbus_read_input_registers(m_ctx, ZvProto::ErrorRegister - 1, 1, &code) == 1;
    modbus_set_response_timeout(m_ctx, m_timeoutMs / 1000, (m_timeoutMs % 1000) * 1000);
    if (answered && code != 0)
        err = ZvErrors::deviceError(code);
}
