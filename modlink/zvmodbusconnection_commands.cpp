// The module's command protocol, built on the four transport primitives.
#include "modlink/zvmodbusconnection.h"

#include "modlink/zvbytes.h"
#include "modlink/zvcommandrequest.h"
#include "modlink/zvcommandresponse.h"
#include "modlink/zvconfigimage.h"
#include "modlink/zvcrc32.h"
#include "modlink/zverrors.h"
#include "modlink/zvmoduleifacesettings.h"
#include "modlink/zvmoduleinfoblock.h"
#include "modlink/zvmodulestatus.h"
#include "modlink/zvproto.h"
#include "xwmeas/zvmoduleinfo.h"
#include "xwmeas/zvmoduletypes.h"

using XwMeas::ZvErrors;

namespace {

// Two bytes of command data holding one 16-bit value, written by ZvBytes::putU16; the two
// completion commands of a configuration write send the write id this way.
QByteArray u16Data(quint16 v)
{
    QByteArray data;
    ZvBytes::putU16(data, v);
    return data;
}

} // namespace

// Builds a request frame, then writes it to the request window and reads the whole response window
// in one Modbus write-read transaction. The answer counts only when it echoes both this code and
// this sequence number and reports Done. On any rejection respData is left as it was.
void ZvModbusConnection::execCommand(quint16 code, const QByteArray &data, QByteArray &respData, XwError &err)
{
    // A command after a failure sends nothing and uses no sequence number.
    if (err.isError())
        return;
    // Refused before a sequence number is taken, so an oversized request leaves the numbering
    // untouched.
    if (data.size() > ZvProto::MaxDataSize) {
        err = ZvErrors::protocolError(ZvErrors::InvalidCommandRequest);
        return;
    }

    ZvCommandRequest request;
    request.signature = ZvProto::Signature;
    request.code = code;
    // The counter is 16 bits wide and wraps. The first command carries 1. When the counter stands
    // at 65535, fetch_add returns 65535, and 65535 + 1 = 65536 truncates to 0, so that command
    // carries 0.
    request.sequence = quint16(m_seqNumber.fetch_add(1) + 1);
    request.data = data;

    // Both buffers hold a full window: only request.registerCount() registers are written, but the
    // whole response window is always read.
    quint16 out[ZvProto::WindowRegisterCount];
    quint16 in[ZvProto::WindowRegisterCount];
    ZvProto::bytesToRegisters(request.toBytes(), out);
    writeReadRegistersWithStatus(ZvProto::RequestRegister, request.registerCount(), out,
                                 ZvProto::ResponseRegister, ZvProto::WindowRegisterCount, in, err);
    if (err.isError())
        return;

    ZvCommandResponse response;
    // Parsed from the whole window; the declared data length is checked only below, after the echo
    // and status checks.
    ZvCommandResponse::fromBytes(ZvProto::registersToBytes(in, ZvProto::WindowRegisterCount), response);
    // An answer with another code or sequence number belongs to a different command and must not
    // be taken as this one's result.
    if (response.codeEcho != code || response.sequenceEcho != request.sequence)
        err = ZvErrors::protocolError(ZvErrors::InvalidResponseFormat);
    else if (response.status == ZvProto::StatusFailed)
        // "Failed" without a code is no success: code 0 would read as one.
        err = response.errorCode ? ZvErrors::deviceError(response.errorCode)
                                 : ZvErrors::protocolError(ZvErrors::InvalidResponseStatus);
    else if (response.status != ZvProto::StatusDone)
        err = ZvErrors::protocolError(ZvErrors::InvalidResponseStatus);
    else if (response.dataLength > ZvProto::MaxDataSize)
        err = ZvErrors::protocolError(ZvErrors::InvalidResponseFormat);
    else
        respData = response.data;
}

// Returns false in two cases: when the read fails, with err set, and when the block does not
// parse, with err left as it was. Callers need both the result and err.
bool ZvModbusConnection::readModuleInfoBlock(ZvModuleInfoBlock &block, XwError &err)
{
    quint16 regs[ZvProto::InfoRegisterCount];
    readInputRegisters(ZvProto::InfoRegister, ZvProto::InfoRegisterCount, regs, err);
    if (err.isError())
        return false;
    return ZvModuleInfoBlock::fromImage(ZvProto::registersToBytes(regs, ZvProto::InfoRegisterCount), block);
}

// The type comes from the lookup on the block's four codes and is passed on exactly as the lookup
// returns it.
std::unique_ptr<XwMeas::ZvModuleInfo> ZvModbusConnection::readModuleInfo(XwError &err)
{
    ZvModuleInfoBlock block;
    if (!readModuleInfoBlock(block, err))
        return nullptr;
    const XwMeas::ZvModuleTypeInfo *type =
        XwMeas::moduleTypeFor(block.typeCode, block.modificationCode, block.revision, block.systemCode);
    return std::make_unique<XwMeas::ZvModuleInfo>(type, block.serial, block.firmwareVersion);
}

// Of the status registers read, only bit 0 of the first is used.
std::unique_ptr<ZvModuleStatus> ZvModbusConnection::readStatus(XwError &err)
{
    quint16 regs[ZvProto::StatusRegisterCount];
    readInputRegisters(ZvProto::StatusRegister, ZvProto::StatusRegisterCount, regs, err);
    if (err.isError())
        return nullptr;
    auto status = std::make_unique<ZvModuleStatus>();
    status->liveBit = regs[0] & 1;
    return status;
}

// ConfigInfo first gives the stored image's size in its first four bytes. An empty answer means
// the module stores no configuration. A size of 0 reads no blocks and replaces image with an empty
// array.
void ZvModbusConnection::readConfigImage(QByteArray &image, XwError &err)
{
    QByteArray info;
    execCommand(ZvProto::ConfigInfo, {}, info, err);
    if (err.isError())
        return;
    if (info.isEmpty()) {
        err = ZvErrors::protocolError(ZvErrors::NoValidConfig);
        return;
    }
    // At least 14 bytes are required, although only the first four are used here.
    if (info.size() < 14) {
        err = ZvErrors::protocolError(ZvErrors::InsufficientResponseData);
        return;
    }
    const quint32 size = ZvBytes::u32(info, 0);
    // The size is the module's word: beyond the largest image a module can
    // hold it is a fault, not thousands of block reads.
    if (size > ZvConfigImage::MaxImageSize) {
        err = ZvErrors::protocolError(ZvErrors::ConfigImageTooLarge);
        return;
    }
    // Assembled aside: a read that fails part-way must not leave the caller
    // holding a fragment that looks like a configuration.
    QByteArray received;
    // Bounded by the MaxImageSize check above.
    received.reserve(size);
    // Example: a size of 2 × ReadBlockSize + 10 makes three requests, at offsets 0, ReadBlockSize
    // and 2 × ReadBlockSize, the last asking for 10 bytes. The first error ends the loop.
    for (quint32 offset = 0; offset < size && err.isSuccess(); offset += ZvProto::ReadBlockSize) {
        const quint32 length = qMin<quint32>(size - offset, ZvProto::ReadBlockSize);
        QByteArray request;
        ZvBytes::putU32(request, offset);
        ZvBytes::putU32(request, length);
        QByteArray block;
        execCommand(ZvProto::ConfigRead, request, block, err);
        // A block of any other length would shift everything after it; with
        // every block exact, the image has the size the module declared.
        if (err.isSuccess() && quint32(block.size()) != length)
            err = ZvErrors::protocolError(ZvErrors::ConfigBlockSizeMismatch);
        if (err.isSuccess())
            received.append(block);
    }
    if (err.isSuccess())
        image = std::move(received);
}

// ConfigWriteStart yields a write id that tags every later step. Then come the data blocks, a
// finish step with the total length and the CRC-32, and two completion commands. Each execCommand
// does nothing once err holds an error, so a failure at any step means nothing further is sent. An
// empty image sends no blocks and finishes with size 0.
void ZvModbusConnection::writeConfigImage(const QByteArray &image, XwError &err)
{
    QByteArray answer;
    execCommand(ZvProto::ConfigWriteStart, {}, answer, err);
    if (err.isError())
        return;
    if (answer.size() < 2) {
        err = ZvErrors::protocolError(ZvErrors::InsufficientResponseData);
        return;
    }
    const quint16 writeId = ZvBytes::u16(answer, 0);

    for (qsizetype offset = 0; offset < image.size() && err.isSuccess(); offset += ZvProto::WriteBlockSize) {
        QByteArray block;
        // The block header is eight bytes: the write id, a zero word and the u32 offset.
        block.reserve(8 + ZvProto::WriteBlockSize);
        ZvBytes::putU16(block, writeId);
        ZvBytes::putU16(block, 0);
        ZvBytes::putU32(block, quint32(offset));
        // mid() gives the last block whatever bytes remain, which may be fewer than
        // WriteBlockSize.
        block.append(image.mid(offset, ZvProto::WriteBlockSize));
        // The answers to the block, finish and completion commands are not examined; only err
        // decides.
        execCommand(ZvProto::ConfigWriteBlock, block, answer, err);
    }

    QByteArray finish;
    ZvBytes::putU16(finish, writeId);
    ZvBytes::putU16(finish, 0);
    ZvBytes::putU32(finish, quint32(image.size()));
    ZvBytes::putU32(finish, ZvCrc32::of(image));
    execCommand(ZvProto::ConfigWriteFinish, finish, answer, err);
    execCommand(ZvProto::ConfigComplete1, u16Data(writeId), answer, err);
    execCommand(ZvProto::ConfigComplete2, u16Data(writeId), answer, err);
}

// The read-back uses its own error so that its failure can be wrapped as ConfigWrittenNotVerified
// instead of being reported plainly. QByteArray inequality also catches a read-back of a different
// length.
void ZvModbusConnection::writeConfigImageVerified(const QByteArray &image, XwError &err)
{
    writeConfigImage(image, err);
    if (err.isError())
        return;
    // The module has committed the image by now: a failed read-back must
    // not read as a failed write, or the caller would believe the old
    // configuration is still in place.
    QByteArray readBack;
    XwError readBackErr;
    readConfigImage(readBack, readBackErr);
    if (readBackErr.isError())
        err = ZvErrors::writtenNotVerified(readBackErr);
    else if (readBack != image)
        err = ZvErrors::protocolError(ZvErrors::WrittenConfigMismatch);
}

// Asks for the settings of network port 1. Returns false when the command fails, or when the
// answer is shorter than ZvModuleIfaceSettings::ImageSize; in both cases s is left unchanged.
bool ZvModbusConnection::readIfaceSettings(ZvModuleIfaceSettings &s, XwError &err)
{
    QByteArray request;
    ZvBytes::putU32(request, 1); // network port number
    QByteArray answer;
    execCommand(ZvProto::IfaceRead, request, answer, err);
    return err.isSuccess() && ZvModuleIfaceSettings::fromImage(answer, s);
}

// Three commands in a fixed order. A failure in any one makes the following ones send nothing.
void ZvModbusConnection::writeIfaceSettings(const ZvModuleIfaceSettings &s, XwError &err)
{
    QByteArray answer;
    execCommand(ZvProto::IfaceWrite, s.toImage(), answer, err);
    execCommand(ZvProto::IfaceComplete1, {}, answer, err);
    execCommand(ZvProto::IfaceComplete2, {}, answer, err);
}

// The reset command's data is the reset key from a copy of the current link keys.
void ZvModbusConnection::resetModule(XwError &err)
{
    QByteArray answer;
    execCommand(ZvProto::Reset, linkKeys().resetKey, answer, err);
}

// Sent by a plain register write rather than as a command, so it uses no sequence number. The
// boot-mode key is zero-padded or cut to exactly eight bytes, and the request code follows, giving
// ten bytes before the conversion to registers.
void ZvModbusConnection::requestBootMode(quint16 requestCode, XwError &err)
{
    QByteArray frame = linkKeys().bootModeKey.leftJustified(8, '\0', true);
    ZvBytes::putU16(frame, requestCode);
    quint16 regs[ZvProto::BootRegisterCount];
    ZvProto::bytesToRegisters(frame, regs);
    writeRegistersWithStatus(ZvProto::BootRegister, ZvProto::BootRegisterCount, regs, err);
}
