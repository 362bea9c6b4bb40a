#include "tools/zvmodsim/zvsimserver.h"

#include <QByteArray>

#include <arpa/inet.h>
#include <modbus.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/select.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <map>

#include "modlink/zvproto.h"

namespace {

// Protocol addresses (register number - 1) of the windows.
constexpr int HoldingStart = ZvProto::RequestRegister - 1;
constexpr int HoldingCount = ZvProto::BootRegister - 1 + ZvProto::BootRegisterCount - HoldingStart;
constexpr int InputCount = ZvProto::StatusRegister - 1 + ZvProto::StatusRegisterCount;
constexpr int Header = 7; // MBAP header of Modbus TCP

quint16 be16(const quint8 *p)
{
    return quint16(p[0] << 8 | p[1]);
}

QByteArray registerBytes(const quint8 *values, int count)
{
    QByteArray bytes(count * 2, Qt::Uninitialized);
    for (int i = 0; i < count; ++i) {
        // Modbus sends each register high byte first; the image is low byte first.
        bytes[2 * i] = char(values[2 * i + 1]);
        bytes[2 * i + 1] = char(values[2 * i]);
    }
    return bytes;
}

} // namespace

ZvSimServer::ZvSimServer(std::unique_ptr<ZvSimModule> module, bool trace, Output output)
    : m_module(std::move(module)), m_trace(trace), m_output(std::move(output))
{
}

ZvSimServer::~ZvSimServer()
{
    if (m_thread.joinable())
        m_thread.detach();
}

bool ZvSimServer::listen(QString &error)
{
    const ZvSimModuleOptions &options = m_module->options();
    const QByteArray address = options.address.toLatin1();
    m_ctx = modbus_new_tcp(address.constData(), options.port);
    m_map = modbus_mapping_new_start_address(0, 0, 0, 0, HoldingStart, HoldingCount, 0, InputCount);
    if (!m_ctx || !m_map) {
        error = QStringLiteral("cannot create a Modbus context for %1").arg(options.address);
        return false;
    }
    m_listenFd = modbus_tcp_listen(m_ctx, 64);
    if (m_listenFd < 0) {
        error = QStringLiteral("cannot listen on %1:%2: %3")
                    .arg(options.address)
                    .arg(options.port)
                    .arg(QString::fromLocal8Bit(modbus_strerror(errno)));
        return false;
    }
    sockaddr_in bound{};
    socklen_t length = sizeof bound;
    getsockname(m_listenFd, reinterpret_cast<sockaddr *>(&bound), &length);
    m_module->setPort(ntohs(bound.sin_port));

    const QByteArray info = m_module->options().info.toImage();
    ZvProto::bytesToRegisters(info, m_map->tab_input_registers);
    return true;
}

void ZvSimServer::start()
{
    m_thread = std::thread([this] { run(); });
}

void ZvSimServer::run()
{
    std::map<int, int> clients; // socket -> transactions served
    for (;;) {
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(m_listenFd, &readable);
        int maxFd = m_listenFd;
        for (const auto &client : clients) {
            FD_SET(client.first, &readable);
            maxFd = std::max(maxFd, client.first);
        }
        if (select(maxFd + 1, &readable, nullptr, nullptr, nullptr) < 0) {
            if (errno == EINTR)
                continue;
            m_output(QStringLiteral("error %1 select failed").arg(port()));
            return;
        }
        if (FD_ISSET(m_listenFd, &readable)) {
            const int fd = accept(m_listenFd, nullptr, nullptr);
            if (fd >= 0 && fd < FD_SETSIZE) {
                // Answers go out whole and at once, as a module's do.
                const int one = 1;
                setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
                // A client that stops mid-request is dropped rather than
                // holding up the module.
                const timeval limit{1, 0};
                setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
                clients[fd] = 0;
                if (m_trace)
                    m_output(QStringLiteral("connect %1").arg(port()));
            } else if (fd >= 0) {
                ::close(fd);
            }
        }
        for (auto it = clients.begin(); it != clients.end();) {
            const int fd = it->first;
            if (!FD_ISSET(fd, &readable)) {
                ++it;
                continue;
            }
            quint8 query[MODBUS_TCP_MAX_ADU_LENGTH];
            modbus_set_socket(m_ctx, fd);
            const int length = receive(fd, query);
            bool keep = length >= 0;
            if (length > 0) {
                if (m_module->options().dropAfter >= 0 && it->second >= m_module->options().dropAfter) {
                    if (m_trace)
                        m_output(QStringLiteral("drop %1").arg(port()));
                    keep = false;
                } else {
                    serve(fd, query, length, it->second);
                }
            }
            if (keep) {
                ++it;
            } else {
                ::close(fd);
                if (m_trace)
                    m_output(QStringLiteral("disconnect %1").arg(port()));
                it = clients.erase(it);
            }
        }
    }
}

// One whole request: the MBAP header, then as many bytes as it announces.
// Two reads at most where the library's receive takes a select and a read
// per field group; the simulator should not be the slow end of a benchmark.
int ZvSimServer::receive(int fd, quint8 *adu)
{
    auto readExactly = [fd](quint8 *to, int count) {
        while (count > 0) {
            const ssize_t n = ::recv(fd, to, size_t(count), 0);
            if (n <= 0) {
                if (n < 0 && errno == EINTR)
                    continue;
                return false;
            }
            to += n;
            count -= int(n);
        }
        return true;
    };
    if (!readExactly(adu, Header))
        return -1;
    // Protocol 0, and a length that covers the unit identifier and a PDU.
    const int following = be16(adu + 4);
    if (be16(adu + 2) != 0 || following < 2 || Header - 1 + following > MODBUS_TCP_MAX_ADU_LENGTH)
        return -1;
    if (!readExactly(adu + Header, following - 1))
        return -1;
    return Header - 1 + following;
}

void ZvSimServer::serve(int fd, const quint8 *query, int length, int &transactions)
{
    ++transactions;
    const ZvSimModuleOptions &options = m_module->options();
    if (options.latencyMs > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(options.latencyMs));

    const int function = query[Header];
    // Formatting costs time; only when asked for.
    QString traceLine;
    QString *trace = nullptr;
    if (m_trace) {
        traceLine = QStringLiteral("tx %1 fc=%2").arg(port()).arg(function);
        trace = &traceLine;
    }
    bool reply = true;
    int shortCount = 0;
    if (function == MODBUS_FC_WRITE_AND_READ_REGISTERS) {
        reply = handleCommand(query, length, trace);
    } else if (function == MODBUS_FC_WRITE_MULTIPLE_REGISTERS) {
        reply = handleBootWrite(query, length, trace);
    } else if (function == MODBUS_FC_READ_INPUT_REGISTERS && length >= Header + 5) {
        const int address = be16(query + Header + 1);
        const int count = be16(query + Header + 3);
        if (trace)
            *trace += QStringLiteral(" addr=%1 count=%2").arg(address).arg(count);
        m_map->tab_input_registers[ZvProto::ErrorRegister - 1] = m_module->lastError();
        m_map->tab_input_registers[ZvProto::StatusRegister - 1] = m_module->liveBit() ? 1 : 0;
        if (options.shortRead && count > 1 && address + count <= InputCount) {
            shortCount = count;
            reply = false;
            if (trace)
                *trace += QStringLiteral(" short");
        }
    }
    // Trace first: whoever sees the answer can already read the line.
    if (trace)
        m_output(traceLine);
    if (reply)
        modbus_reply(m_ctx, query, length, m_map);
    else if (shortCount)
        sendShortRead(fd, query, shortCount);
}

// Function 23: the command window written, the answer window read back in
// the same transaction. The answer is put in place before the library
// performs the write and the read.
bool ZvSimServer::handleCommand(const quint8 *query, int length, QString *trace)
{
    if (length < Header + 10) {
        exception(query, 5, trace);
        return false;
    }
    const int readAddress = be16(query + Header + 1);
    const int readCount = be16(query + Header + 3);
    const int writeAddress = be16(query + Header + 5);
    const int writeCount = be16(query + Header + 7);
    if (trace)
        *trace += QStringLiteral(" write=%1 read=%2").arg(writeCount).arg(readCount);
    if (writeAddress != ZvProto::RequestRegister - 1 || writeCount > ZvProto::WindowRegisterCount
        || readAddress != ZvProto::ResponseRegister - 1 || readCount < 1
        || readCount > ZvProto::WindowRegisterCount || length < Header + 10 + 2 * writeCount) {
        exception(query, 7, trace);
        return false;
    }

    const QByteArray frame = registerBytes(query + Header + 10, writeCount);
    ZvCommandRequest request;
    ZvCommandResponse response;
    if (!ZvCommandRequest::fromBytes(frame, request)) {
        response.status = ZvProto::StatusFailed;
        response.errorCode = 5;
        m_module->setLastError(5);
    } else {
        response = m_module->execute(request);
        if (trace)
            *trace += QStringLiteral(" cmd=0x%1 seq=%2 len=%3 status=%4")
                     .arg(request.code, 4, 16, QLatin1Char('0'))
                     .arg(request.sequence)
                     .arg(request.data.size())
                     .arg(response.status);
        if (trace && response.status == ZvProto::StatusFailed)
            *trace += QStringLiteral(" error=%1").arg(response.errorCode);
    }
    ZvProto::bytesToRegisters(response.toBytes(),
                              m_map->tab_registers + (ZvProto::ResponseRegister - 1 - HoldingStart));
    return true;
}

bool ZvSimServer::handleBootWrite(const quint8 *query, int length, QString *trace)
{
    if (length < Header + 6) {
        exception(query, 5, trace);
        return false;
    }
    const int address = be16(query + Header + 1);
    const int count = be16(query + Header + 3);
    if (trace)
        *trace += QStringLiteral(" addr=%1 count=%2").arg(address).arg(count);
    if (address != ZvProto::BootRegister - 1 || count != ZvProto::BootRegisterCount
        || length < Header + 6 + 2 * count) {
        exception(query, 7, trace);
        return false;
    }
    const quint16 error = m_module->bootModeWrite(registerBytes(query + Header + 6, count));
    if (error) {
        exception(query, error, trace);
        return false;
    }
    m_module->setLastError(0);
    if (trace)
        *trace += QStringLiteral(" boot-mode");
    return true;
}

// The module refuses a write it cannot take with a Modbus exception and
// leaves the reason in its error register.
void ZvSimServer::exception(const quint8 *query, quint16 moduleError, QString *trace)
{
    m_module->setLastError(moduleError);
    modbus_reply_exception(m_ctx, query, MODBUS_EXCEPTION_ILLEGAL_DATA_VALUE);
    if (trace)
        *trace += QStringLiteral(" exception error=%1").arg(moduleError);
}

// An answer one register short of what was asked, for testing clients.
void ZvSimServer::sendShortRead(int fd, const quint8 *query, int count)
{
    const int address = be16(query + Header + 1);
    const int served = count - 1;
    QByteArray adu;
    adu.append(char(query[0])).append(char(query[1])).append('\0').append('\0');
    const int pduLength = 1 + 1 + 1 + 2 * served;
    adu.append(char(pduLength >> 8)).append(char(pduLength & 0xFF));
    adu.append(char(query[6])).append(char(MODBUS_FC_READ_INPUT_REGISTERS)).append(char(2 * served));
    for (int i = 0; i < served; ++i) {
        const quint16 v = m_map->tab_input_registers[address + i];
        adu.append(char(v >> 8)).append(char(v & 0xFF));
    }
    (void)::send(fd, adu.constData(), size_t(adu.size()), MSG_NOSIGNAL);
}
