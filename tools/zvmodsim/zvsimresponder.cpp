/*
 * Answers Modbus TCP requests for one simulated module by letting libmodbus build each reply
 * against a register mapping and reading what it sends from the far end of a Unix socket pair.
 * init makes the context, the mapping and the pair, and must succeed before answer is called.
 * answer reloads the information block into the input registers whenever the module's generation
 * has moved on. It then routes function 23 to the command window, function 16 to the boot-mode
 * write and function 4 to the live status and the optional short read, and finally lets the
 * library reply. Refused requests get an exception reply, which is taken from the pair in the same
 * way.
 */
#include "tools/zvmodsim/zvsimresponder.h"

#include <modbus.h>
#include <sys/socket.h>
#include <unistd.h>

#include "modlink/zvproto.h"
#include "tools/zvmodsim/zvsimmodule.h"

namespace {

// Protocol addresses (register number - 1) of the windows.
constexpr int HoldingStart = ZvProto::RequestRegister - 1;
// Holding registers run from the request register to the end of the boot-mode block, so one table
// covers both windows and the boot registers; the holding index is the protocol address minus
// HoldingStart.
constexpr int HoldingCount = ZvProto::BootRegister - 1 + ZvProto::BootRegisterCount - HoldingStart;
// Input registers start at address 0 and end after the status block.
constexpr int InputCount = ZvProto::StatusRegister - 1 + ZvProto::StatusRegisterCount;
// The function code sits at this offset, so the PDU's first field is at Header + 1 and its second
// at Header + 3.
constexpr int Header = 7; // MBAP header of Modbus TCP

quint16 be16(const quint8 *p)
{
    // Modbus fields are big-endian: bytes 0x01 0x02 give 258.
    return quint16(p[0] << 8 | p[1]);
}

// Makes a byte image count * 2 long from registers as they came off the wire, swapping each pair:
// wire bytes 0x12 0x34 become 0x34 0x12.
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

ZvSimResponder::ZvSimResponder(ZvSimModule &module)
    : m_module(module)
{
}

ZvSimResponder::~ZvSimResponder()
{
    if (m_ctx)
        modbus_free(m_ctx); // the socket is the pair's, closed below
    if (m_map)
        modbus_mapping_free(m_map);
    // An end still at -1 was never opened.
    for (int fd : m_pair) {
        if (fd >= 0)
            ::close(fd);
    }
}

bool ZvSimResponder::init(QString &error)
{
    const QByteArray address = m_module.options().address.toLatin1();
    // The context only frames TCP replies and never connects, since its socket is replaced by one
    // end of the pair below.
    m_ctx = modbus_new_tcp(address.constData(), m_module.port());
    // No coils or discrete inputs; holding registers start at HoldingStart and input registers at
    // 0.
    m_map = modbus_mapping_new_start_address(0, 0, 0, 0, HoldingStart, HoldingCount, 0, InputCount);
    // Any of the three failing gives the same message, and the destructor frees whatever was made.
    if (!m_ctx || !m_map || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, m_pair) != 0) {
        error = QStringLiteral("cannot create a Modbus context for %1").arg(m_module.options().address);
        return false;
    }
    // Every reply the library sends now lands in the pair, where takeSent reads it.
    modbus_set_socket(m_ctx, m_pair[0]);
    // The generation recorded next lets answer reload the block only after it has changed.
    ZvProto::bytesToRegisters(m_module.info().toImage(), m_map->tab_input_registers);
    m_infoGeneration = m_module.infoGeneration();
    return true;
}

QByteArray ZvSimResponder::answer(const QByteArray &request, QString *trace)
{
    const auto *query = reinterpret_cast<const quint8 *>(request.constData());
    const int length = int(request.size());
    const int function = query[Header];
    m_module.checkFirmwareHandover();
    if (m_infoGeneration != m_module.infoGeneration()) {
        ZvProto::bytesToRegisters(m_module.info().toImage(), m_map->tab_input_registers);
        m_infoGeneration = m_module.infoGeneration();
    }
    if (trace)
        *trace += QStringLiteral("tx %1 fc=%2").arg(m_module.port()).arg(function);
    // When a handler refuses the request, its exception reply is already in the pair and becomes
    // the answer, so the library never performs the request.
    if (function == MODBUS_FC_WRITE_AND_READ_REGISTERS) {
        if (!handleCommand(query, length, trace))
            return takeSent();
    } else if (function == MODBUS_FC_WRITE_MULTIPLE_REGISTERS) {
        if (!handleBootWrite(query, length, trace))
            return takeSent();
    } else if (function == MODBUS_FC_READ_INPUT_REGISTERS && length >= Header + 5) {
        // Function 4 needs five bytes from the header on: the function code, the address and the
        // count.
        const int address = be16(query + Header + 1);
        const int count = be16(query + Header + 3);
        if (trace)
            *trace += QStringLiteral(" addr=%1 count=%2").arg(address).arg(count);
        // The error register is refreshed on every input read, whether or not the range asked
        // covers it.
        m_map->tab_input_registers[ZvProto::ErrorRegister - 1] = m_module.lastError();
        // The live bit is sampled only when the range covers the status register: with the status
        // at address 10, address 9 and count 2 cover it, while address 11 does not.
        if (address <= ZvProto::StatusRegister - 1 && ZvProto::StatusRegister - 1 < address + count)
            m_map->tab_input_registers[ZvProto::StatusRegister - 1] = m_module.readLiveBit() ? 1 : 0;
        // shortRead indexes the input table directly, so the whole range must lie inside it;
        // otherwise the library answers in full.
        if (m_module.options().shortRead && count > 1 && address + count <= InputCount) {
            if (trace)
                *trace += QStringLiteral(" short");
            return shortRead(query, count);
        }
    }
    if (modbus_reply(m_ctx, query, length, m_map) < 0)
        return {};
    return takeSent();
}

// What the library has just sent into the pair: one whole answer.
QByteArray ZvSimResponder::takeSent()
{
    QByteArray sent;
    char buffer[MODBUS_TCP_MAX_ADU_LENGTH];
    for (;;) {
        // MSG_DONTWAIT drains the pair until it is empty, so a reply that arrives over several
        // reads comes out whole.
        const ssize_t n = ::recv(m_pair[1], buffer, sizeof buffer, MSG_DONTWAIT);
        if (n <= 0)
            return sent;
        sent.append(buffer, n);
    }
}

// Function 23: the command window written, the answer window read back in
// the same transaction. The answer is put in place before the library
// performs the write and the read. False when the request was refused with
// an exception, which is then the answer.
bool ZvSimResponder::handleCommand(const quint8 *query, int length, QString *trace)
{
    // The ten bytes are the function code, the read address and count, the write address and
    // count, and the byte count; anything shorter is refused with error 5.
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
    // Only the exact windows are accepted: the write at the request register, the read at the
    // response register, each at most one window long, at least one register read, and all written
    // bytes present; anything else gets error 7.
    if (writeAddress != ZvProto::RequestRegister - 1 || writeCount > ZvProto::WindowRegisterCount
        || readAddress != ZvProto::ResponseRegister - 1 || readCount < 1
        || readCount > ZvProto::WindowRegisterCount || length < Header + 10 + 2 * writeCount) {
        exception(query, 7, trace);
        return false;
    }

    const QByteArray frame = registerBytes(query + Header + 10, writeCount);
    ZvCommandRequest request;
    ZvCommandResponse response;
    // A frame that cannot be decoded still gets a normal reply, with a failed status and error 5,
    // rather than an exception.
    if (!ZvCommandRequest::fromBytes(frame, request)) {
        response.status = ZvProto::StatusFailed;
        response.errorCode = 5;
        m_module.setLastError(5);
    } else {
        response = m_module.execute(request);
        if (trace)
            *trace += QStringLiteral(" cmd=0x%1 seq=%2 len=%3 status=%4")
                          .arg(request.code, 4, 16, QLatin1Char('0'))
                          .arg(request.sequence)
                          .arg(request.data.size())
                          .arg(response.status);
        if (trace && response.status == ZvProto::StatusFailed)
            *trace += QStringLiteral(" error=%1").arg(response.errorCode);
    }
    // The answer is placed in the response window before modbus_reply runs, so the read half of
    // function 23 returns it.
    ZvProto::bytesToRegisters(response.toBytes(),
                              m_map->tab_registers + (ZvProto::ResponseRegister - 1 - HoldingStart));
    return true;
}

bool ZvSimResponder::handleBootWrite(const quint8 *query, int length, QString *trace)
{
    // The six bytes are the function code, the address, the count and the byte count.
    if (length < Header + 6) {
        exception(query, 5, trace);
        return false;
    }
    const int address = be16(query + Header + 1);
    const int count = be16(query + Header + 3);
    if (trace)
        *trace += QStringLiteral(" addr=%1 count=%2").arg(address).arg(count);
    // Only the whole boot-mode block, written at its own address, is taken.
    if (address != ZvProto::BootRegister - 1 || count != ZvProto::BootRegisterCount
        || length < Header + 6 + 2 * count) {
        exception(query, 7, trace);
        return false;
    }
    // A non-zero result from the module is refused with that code as the module's error.
    const quint16 error = m_module.bootModeWrite(registerBytes(query + Header + 6, count));
    if (error) {
        exception(query, error, trace);
        return false;
    }
    m_module.setLastError(0);
    if (trace)
        *trace += QStringLiteral(" boot-mode");
    return true;
}

// The module refuses a write it cannot take with a Modbus exception and
// leaves the reason in its error register.
void ZvSimResponder::exception(const quint8 *query, quint16 moduleError, QString *trace)
{
    m_module.setLastError(moduleError);
    // Every refusal is sent as illegal data value; the module's own code is reported only in its
    // error register.
    modbus_reply_exception(m_ctx, query, MODBUS_EXCEPTION_ILLEGAL_DATA_VALUE);
    if (trace)
        *trace += QStringLiteral(" exception error=%1").arg(moduleError);
}

// An answer one register short of what was asked, for testing clients.
QByteArray ZvSimResponder::shortRead(const quint8 *query, int count) const
{
    const int address = be16(query + Header + 1);
    // Asking for 4 registers returns 3, which is 6 data bytes.
    const int served = count - 1;
    QByteArray adu;
    // The transaction id is copied from the request, and the protocol id is 0.
    adu.append(char(query[0])).append(char(query[1])).append('\0').append('\0');
    // The MBAP length counts the unit id, the function code, the byte count and the data: 3
    // registers served give 1 + 1 + 1 + 6 = 9.
    const int pduLength = 1 + 1 + 1 + 2 * served;
    adu.append(char(pduLength >> 8)).append(char(pduLength & 0xFF));
    adu.append(char(query[6])).append(char(MODBUS_FC_READ_INPUT_REGISTERS)).append(char(2 * served));
    for (int i = 0; i < served; ++i) {
        // The registers go out high byte first, as Modbus sends them.
        const quint16 v = m_map->tab_input_registers[address + i];
        adu.append(char(v >> 8)).append(char(v & 0xFF));
    }
    return adu;
}
