#pragma once

#include <QByteArray>
#include <QtGlobal>

// The module's register map and command codes, shared by the client and the
// module simulator. Register numbers are 1-based, as the module documents them.
namespace ZvProto {

constexpr int InfoRegister = 1;
constexpr int InfoRegisterCount = 96;
constexpr int InfoBlockSize = InfoRegisterCount * 2;
constexpr int ErrorRegister = 98;
constexpr int StatusRegister = 1024;
constexpr int StatusRegisterCount = 118;

constexpr int RequestRegister = 0xFE00;
constexpr int ResponseRegister = 0xFE80;
constexpr int WindowRegisterCount = 118;
constexpr int WindowSize = WindowRegisterCount * 2;
constexpr int BootRegister = 0xFF00;
constexpr int BootRegisterCount = 5;

constexpr quint32 Signature = 0x5A56434D;
constexpr int FrameHeaderSize = 16;
constexpr int MaxDataSize = 220;       // command and response data
constexpr int WriteBlockSize = 212;    // image bytes per 0x1011 block
constexpr int ReadBlockSize = 220;     // image bytes per 0x1001 block
constexpr quint16 BootModeRequest = 80;

constexpr quint16 StatusDone = 2;
constexpr quint16 StatusFailed = 3;

enum Command : quint16 {
    ConfigInfo = 0x1000,
    ConfigRead = 0x1001,
    ConfigWriteStart = 0x1010,
    ConfigWriteBlock = 0x1011,
    ConfigWriteFinish = 0x1012,
    ConfigComplete2 = 0x1020,
    ConfigComplete1 = 0x1021,
    IfaceRead = 0x1040,
    IfaceWrite = 0x1041,
    IfaceComplete2 = 0x1042,
    IfaceComplete1 = 0x1043,
    Reset = 0xFF00,
};

// Register i of a window carries bytes 2i (low) and 2i+1 (high) of its image.
inline QByteArray registersToBytes(const quint16 *regs, int count)
{
    QByteArray bytes(count * 2, Qt::Uninitialized);
    for (int i = 0; i < count; ++i) {
        bytes[2 * i] = char(regs[i] & 0xFF);
        bytes[2 * i + 1] = char(regs[i] >> 8);
    }
    return bytes;
}

// An odd byte count is padded with one zero byte.
inline void bytesToRegisters(const QByteArray &bytes, quint16 *regs)
{
    const int count = int((bytes.size() + 1) / 2);
    for (int i = 0; i < count; ++i) {
        const quint8 lo = quint8(bytes.at(2 * i));
        const quint8 hi = 2 * i + 1 < bytes.size() ? quint8(bytes.at(2 * i + 1)) : 0;
        regs[i] = quint16(lo | (hi << 8));
    }
}

} // namespace ZvProto
