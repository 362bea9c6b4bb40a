/*
 * Plays a module's firmware. execute() checks the signature, injected failures and boot mode,
 * dispatches through run() to one handler per command, then bends the answer with any injected
 * faults. A configuration write moves from Idle to Receiving (start and blocks), to Finished, to
 * Completing on the first completion, and only the second completion stores the image; interface
 * settings have a shorter Written and Completing pair. reset() and a firmware handover found in
 * the state directory both drop those sequences, leave boot mode and restart the live-bit clock.
 * saveFile() and loadState() keep image, interface and firmware files named after the sanitised
 * serial.
 */
#include "tools/zvmodsim/zvsimmodule.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <utility>

#include "modlink/zvbytes.h"
#include "modlink/zvcrc32.h"
#include "modlink/zvproto.h"

namespace {

// Module error codes the firmware answers with.
enum : quint16 {
    InvalidControlSequence = 1,
    InvalidSignature = 2,
    InvalidWriteSize = 3,
    InvalidDataSize = 5,
    FlashWriteError = 6,
    InvalidCommandCode = 20,
    NotSupportedInMode = 22,
    InvalidPortNumber = 30,
    ConfigNotStarted = 50,
    ConfigNotFinished = 51,
    InvalidConfigId = 52,
    InvalidBlockNumber = 53,
    ConfigTooLarge = 54,
    InvalidConfigCrc = 56,
};

constexpr int LiveBitPeriodMs = 500;

QByteArray u16Bytes(quint16 v)
{
    QByteArray b;
    ZvBytes::putU16(b, v);
    return b;
}

} // namespace

ZvSimModule::ZvSimModule(const ZvSimModuleOptions &options, const ZvLinkKeys &keys, const QString &stateDir)
    : m_options(options), m_keys(keys), m_stateDir(stateDir), m_firmwareVersion(options.info.firmwareVersion)
{
    // The live bit is derived from this clock, so it starts toggling at construction.
    m_clock.start();
    m_iface.instName = options.instanceName;
    m_iface.ipAddr = QHostAddress(options.address);
    m_iface.tcpPort = options.port;
}

void ZvSimModule::setPort(quint16 port)
{
    m_port = port;
    // An options port of 0 lets the interface settings report the port actually bound; a non-zero
    // one stays as given.
    if (m_iface.tcpPort == 0)
        m_iface.tcpPort = port;
    // State files may be named after the port when the serial sanitises to nothing, so loading
    // waits until the port is known.
    loadState();
}

bool ZvSimModule::liveBit() const
{
    if (m_options.frozenLive || m_bootMode)
        return true;
    // Toggles every LiveBitPeriodMs: at 1250 ms, 1250 / 500 = 2, so false; at 1600 ms, 3, so true.
    return (m_clock.elapsed() / LiveBitPeriodMs) % 2;
}

bool ZvSimModule::readLiveBit()
{
    if (m_options.freezeLiveForMs <= 0)
        return liveBit();
    // The first status read snapshots the bit; this timer is never restarted, not even by reset(),
    // so the freeze happens once per module.
    if (!m_sinceFirstStatusRead.isValid()) {
        m_sinceFirstStatusRead.start();
        m_frozenLiveBit = liveBit();
    }
    // With freeze-live-for=2000, reads within 2 s of the first one return the snapshot, later ones
    // the running bit.
    return m_sinceFirstStatusRead.elapsed() < m_options.freezeLiveForMs ? m_frozenLiveBit : liveBit();
}

ZvCommandResponse ZvSimModule::execute(const ZvCommandRequest &request)
{
    ZvCommandResponse response;
    response.codeEcho = request.code;
    response.sequenceEcho = request.sequence;

    QByteArray out;
    quint16 error = 0;
    // Order matters: an injected failure applies even in boot mode, where otherwise only Reset
    // runs.
    if (request.signature != ZvProto::Signature)
        error = InvalidSignature;
    else if (m_options.failWith.contains(request.code))
        error = m_options.failWith.value(request.code);
    else if (m_bootMode && request.code != ZvProto::Reset)
        error = NotSupportedInMode;
    else
        error = run(request, out);

    // Kept for the error register, injected errors included.
    m_lastError = error;
    response.status = error ? ZvProto::StatusFailed : ZvProto::StatusDone;
    response.errorCode = error;
    // A failed command answers with no data.
    response.data = error ? QByteArray() : out;
    response.dataLength = quint16(response.data.size());

    // Injected faults that bend an otherwise normal answer.
    if (m_options.statusFor.contains(request.code))
        response.status = m_options.statusFor.value(request.code);
    if (m_options.responseLength.contains(request.code)) {
        const int length = m_options.responseLength.value(request.code);
        response.dataLength = quint16(length);
        // leftJustified with truncation pads with zeros or cuts: 4 bytes of data and length 10
        // give 6 zero bytes added, length 2 cuts to 2. Beyond MaxDataSize, dataLength claims more
        // than the data holds.
        response.data = response.data.leftJustified(qMin(length, ZvProto::MaxDataSize), '\0', true);
    }
    if (m_options.wrongEchoAll || m_options.wrongEcho.contains(request.code))
        response.sequenceEcho = quint16(request.sequence + 1);
    return response;
}

quint16 ZvSimModule::run(const ZvCommandRequest &request, QByteArray &out)
{
    const QByteArray &data = request.data;
    switch (request.code) {
    case ZvProto::ConfigInfo:
        return configInfo(out);
    case ZvProto::ConfigRead:
        return configRead(data, out);
    case ZvProto::ConfigWriteStart:
        return writeStart(out);
    case ZvProto::ConfigWriteBlock:
        return writeBlock(data);
    case ZvProto::ConfigWriteFinish:
        return writeFinish(data);
    case ZvProto::ConfigComplete1:
    case ZvProto::ConfigComplete2:
        return writeComplete(request.code, data);
    case ZvProto::IfaceRead:
        return ifaceRead(data, out);
    case ZvProto::IfaceWrite:
        return ifaceWrite(data);
    case ZvProto::IfaceComplete1:
    case ZvProto::IfaceComplete2:
        return ifaceComplete(request.code);
    case ZvProto::Reset:
        return reset(data);
    default:
        return InvalidCommandCode;
    }
}

quint16 ZvSimModule::configInfo(QByteArray &out) const
{
    // A declared size answers with that size and ten zero bytes, whether an image is stored or
    // not, with no CRC or counter.
    if (m_options.declaredImageSize >= 0) {
        ZvBytes::putU32(out, quint32(m_options.declaredImageSize));
        out.append(10, '\0');
        return 0;
    }
    // No stored image: success with empty data.
    if (!m_hasImage)
        return 0; // no data: nothing stored
    quint32 size = quint32(m_image.size());
    // Short reports 100 stored bytes as 99 and Long as 101, while the CRC still covers the real
    // image.
    if (m_options.readback == ZvSimModuleOptions::Readback::Short && size > 0)
        --size;
    else if (m_options.readback == ZvSimModuleOptions::Readback::Long)
        ++size;
    ZvBytes::putU32(out, size);
    ZvBytes::putU32(out, ZvCrc32::of(m_image));
    ZvBytes::putU16(out, m_writeCounter);
    out.append(6, '\0');
    return 0;
}

quint16 ZvSimModule::configRead(const QByteArray &data, QByteArray &out) const
{
    // Eight bytes: a 32-bit offset then a 32-bit length.
    if (data.size() != 8)
        return InvalidDataSize;
    const quint32 offset = ZvBytes::u32(data, 0);
    const quint32 length = ZvBytes::u32(data, 4);
    if (length > quint32(ZvProto::ReadBlockSize))
        return InvalidDataSize;
    QByteArray image = m_image;
    // Long adds the extra zero byte that configInfo declared, so it can be read back.
    if (m_options.readback == ZvSimModuleOptions::Readback::Long)
        image.append('\0');
    // Only the offset must lie inside the image; a length running past the end yields a shorter
    // block.
    if (!m_hasImage || offset >= quint32(image.size()))
        return InvalidBlockNumber;
    out = image.mid(offset, length);
    // Flip toggles the low bit of the first byte of every block read back.
    if (m_options.readback == ZvSimModuleOptions::Readback::Flip && !out.isEmpty())
        out[0] = char(out.at(0) ^ 0x01);
    return 0;
}

quint16 ZvSimModule::writeStart(QByteArray &out)
{
    // A new write always abandons an unfinished one.
    m_writeId = quint16(m_writeId + 1) ? quint16(m_writeId + 1) : 1;
    m_writeStep = WriteStep::Receiving;
    m_pending.clear();
    out = u16Bytes(m_writeId);
    return 0;
}

quint16 ZvSimModule::writeBlock(const QByteArray &data)
{
    // Layout: write id at 0, offset at 4, data from 8.
    if (data.size() < 8 || data.size() > 8 + ZvProto::WriteBlockSize)
        return InvalidDataSize;
    if (m_writeStep != WriteStep::Receiving)
        return ConfigNotStarted;
    if (ZvBytes::u16(data, 0) != m_writeId)
        return InvalidConfigId;
    // Blocks come in order, each starting where the last ended.
    if (ZvBytes::u32(data, 4) != quint32(m_pending.size()))
        return InvalidBlockNumber;
    // Checked before appending, so a rejected block leaves the pending bytes as they were.
    if (quint32(m_pending.size() + data.size() - 8) > MaxImageSize)
        return ConfigTooLarge;
    m_pending.append(data.mid(8));
    return 0;
}

quint16 ZvSimModule::writeFinish(const QByteArray &data)
{
    if (data.size() != 12)
        return InvalidDataSize;
    if (m_writeStep != WriteStep::Receiving)
        return ConfigNotStarted;
    if (ZvBytes::u16(data, 0) != m_writeId)
        return InvalidConfigId;
    // Frames travel in whole registers, so a last block of odd length
    // arrived with one padding byte: the size given here decides.
    const quint32 size = ZvBytes::u32(data, 4);
    // With 101 bytes pending, size 100 or 101 passes and 102 fails; the CRC then covers the first
    // size bytes only.
    if (size != quint32(m_pending.size()) && size + 1 != quint32(m_pending.size()))
        return InvalidWriteSize;
    m_pending.truncate(size);
    if (ZvBytes::u32(data, 8) != ZvCrc32::of(m_pending))
        return InvalidConfigCrc;
    m_writeStep = WriteStep::Finished;
    return 0;
}

quint16 ZvSimModule::writeComplete(quint16 code, const QByteArray &data)
{
    if (data.size() != 2)
        return InvalidDataSize;
    if (m_writeStep == WriteStep::Idle || m_writeStep == WriteStep::Receiving)
        return m_writeStep == WriteStep::Idle ? ConfigNotStarted : ConfigNotFinished;
    if (ZvBytes::u16(data, 0) != m_writeId)
        return InvalidConfigId;
    if (code == ZvProto::ConfigComplete1) {
        // A repeated first completion is refused, since the step has moved on to Completing.
        if (m_writeStep != WriteStep::Finished)
            return InvalidControlSequence;
        m_writeStep = WriteStep::Completing;
        return 0;
    }
    if (m_writeStep != WriteStep::Completing)
        return InvalidControlSequence;
    // The sequence ends here whether or not the save works, so a failed one needs a new start.
    m_writeStep = WriteStep::Idle;
    const QByteArray image = std::exchange(m_pending, QByteArray());
    // An image that would not survive a restart is not reported stored: the
    // module answers as it does when its flash refuses the write, and keeps
    // what it had.
    if (!saveFile(QStringLiteral(".image"), image))
        return FlashWriteError;
    m_image = image;
    m_hasImage = true;
    // The counter configInfo reports; it wraps at 16 bits.
    ++m_writeCounter;
    return 0;
}

quint16 ZvSimModule::ifaceRead(const QByteArray &data, QByteArray &out) const
{
    if (data.size() != 4)
        return InvalidDataSize;
    // Port 1 is the only interface.
    if (ZvBytes::u32(data, 0) != 1)
        return InvalidPortNumber;
    out = m_iface.toImage();
    return 0;
}

quint16 ZvSimModule::ifaceWrite(const QByteArray &data)
{
    if (data.size() != ZvModuleIfaceSettings::ImageSize)
        return InvalidDataSize;
    if (ZvBytes::u32(data, 0) != 1)
        return InvalidPortNumber;
    // A second write replaces the pending settings and puts the sequence back to Written, even
    // from Completing.
    ZvModuleIfaceSettings::fromImage(data, m_pendingIface);
    m_ifaceStep = IfaceStep::Written;
    return 0;
}

quint16 ZvSimModule::ifaceComplete(quint16 code)
{
    if (code == ZvProto::IfaceComplete1) {
        if (m_ifaceStep != IfaceStep::Written)
            return InvalidControlSequence;
        m_ifaceStep = IfaceStep::Completing;
        return 0;
    }
    if (m_ifaceStep != IfaceStep::Completing)
        return InvalidControlSequence;
    m_ifaceStep = IfaceStep::Idle;
    // On a failed save the step is already Idle and the served settings stay as they were.
    if (!saveFile(QStringLiteral(".iface"), m_pendingIface.toImage()))
        return FlashWriteError;
    // The simulator keeps listening where it is; only the stored settings change.
    m_iface = m_pendingIface;
    return 0;
}

quint16 ZvSimModule::reset(const QByteArray &data)
{
    if (data.size() != ZvLinkKeys::ResetKeySize)
        return InvalidDataSize;
    // The whole received key must equal the reset key.
    if (data != m_keys.resetKey)
        return InvalidControlSequence;
    // A restart: unfinished sequences are gone, the application runs again.
    m_writeStep = WriteStep::Idle;
    m_pending.clear();
    m_ifaceStep = IfaceStep::Idle;
    setBootMode(false);
    m_clock.restart();
    // Read once through takeRestart().
    m_restarted = true;
    return 0;
}

quint16 ZvSimModule::bootModeWrite(const QByteArray &frame)
{
    // BootRegisterCount registers of two bytes: the boot-mode key leads and the request code sits
    // at byte 8.
    if (frame.size() != ZvProto::BootRegisterCount * 2)
        return InvalidDataSize;
    if (frame.left(ZvLinkKeys::BootModeKeySize) != m_keys.bootModeKey)
        return InvalidControlSequence;
    if (ZvBytes::u16(frame, 8) != ZvProto::BootModeRequest)
        return InvalidCommandCode;
    setBootMode(true);
    return 0;
}

void ZvSimModule::setBootMode(bool on)
{
    m_bootMode = on;
    // Without a state directory only the flag changes.
    if (m_stateDir.isEmpty())
        return;
    // The marker is how a simulated boot utility finds this module's
    // bootloader; an update handed over before boot mode does not count.
    QFile::remove(statePath(QStringLiteral(".fwupdate")));
    if (on)
        saveFile(QStringLiteral(".boot"), m_options.address.toUtf8() + '\n');
    else
        QFile::remove(statePath(QStringLiteral(".boot")));
}

ZvModuleInfoBlock ZvSimModule::info() const
{
    ZvModuleInfoBlock block = m_options.info;
    block.firmwareVersion = m_firmwareVersion;
    return block;
}

void ZvSimModule::checkFirmwareHandover()
{
    // A boot-stuck module never takes the handover, so it stays in boot mode.
    if (!m_bootMode || m_stateDir.isEmpty() || m_options.bootStuck)
        return;
    QFile handover(statePath(QStringLiteral(".fwupdate")));
    if (!handover.open(QIODevice::ReadOnly))
        return;
    // Only the first 64 bytes, trimmed; an empty file is retried on a later call.
    const QString version = QString::fromUtf8(handover.read(64)).trimmed();
    handover.close();
    if (version.isEmpty())
        return; // still being written
    m_firmwareVersion = version;
    // Lets readers of info() see that the served block changed.
    ++m_infoGeneration;
    saveFile(QStringLiteral(".fw"), version.toUtf8());
    // The new firmware starts: as after a reset.
    m_writeStep = WriteStep::Idle;
    m_pending.clear();
    m_ifaceStep = IfaceStep::Idle;
    setBootMode(false);
    m_clock.restart();
    m_restarted = true;
}

QString ZvSimModule::statePath(const QString &suffix) const
{
    // The serial names the files; keep it to characters that cannot leave
    // the state directory or mean anything to a shell.
    QString name;
    // Letters and digits must be ASCII: the serial "AB/1 é" gives "AB_1__".
    for (QChar c : m_options.info.serial)
        name += (c.isLetterOrNumber() && c.unicode() < 128) || c == QLatin1Char('-') || c == QLatin1Char('_')
                    ? c
                    : QLatin1Char('_');
    if (name.isEmpty())
        name = QStringLiteral("port%1").arg(m_port);
    return QDir(m_stateDir).filePath(name + suffix);
}

void ZvSimModule::loadState()
{
    if (m_stateDir.isEmpty())
        return;
    QFile image(statePath(QStringLiteral(".image")));
    if (image.open(QIODevice::ReadOnly)) {
        // Reading one byte past the limit tells an oversized file, which is then ignored and
        // leaves no image stored.
        const QByteArray bytes = image.read(MaxImageSize + 1);
        if (bytes.size() <= qsizetype(MaxImageSize)) {
            m_image = bytes;
            m_hasImage = true;
        }
    }
    QFile iface(statePath(QStringLiteral(".iface")));
    if (iface.open(QIODevice::ReadOnly))
        ZvModuleIfaceSettings::fromImage(iface.read(ZvModuleIfaceSettings::ImageSize), m_iface);
    QFile firmware(statePath(QStringLiteral(".fw")));
    if (firmware.open(QIODevice::ReadOnly)) {
        const QString version = QString::fromUtf8(firmware.read(64)).trimmed();
        if (!version.isEmpty()) {
            m_firmwareVersion = version;
            // A version loaded from disk counts as a change too.
            ++m_infoGeneration;
        }
    }
    // A simulator stopped in boot mode starts in its application again.
    QFile::remove(statePath(QStringLiteral(".boot")));
    QFile::remove(statePath(QStringLiteral(".fwupdate")));
}

bool ZvSimModule::saveFile(const QString &suffix, const QByteArray &bytes) const
{
    if (m_stateDir.isEmpty())
        return true; // nothing is kept beyond the process
    // The directory is created on every save in case it was removed.
    QDir().mkpath(m_stateDir);
    QSaveFile file(statePath(suffix));
    // QSaveFile writes to a temporary file and only commit() replaces the target, so a failed save
    // leaves the previous file whole.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    qWarning("zvmodsim: cannot save %s", qPrintable(file.fileName()));
    return false;
}
