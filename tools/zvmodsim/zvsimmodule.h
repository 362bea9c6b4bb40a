#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>

#include <utility>

#include "modlink/zvcommandrequest.h"
#include "modlink/zvcommandresponse.h"
#include "modlink/zvlinkkeys.h"
#include "modlink/zvmoduleifacesettings.h"
#include "tools/zvmodsim/zvsimmoduleoptions.h"

// What a module's firmware does with the commands it receives, apart from
// the Modbus transport: the configuration write sequence with its checks,
// the stored image served back in blocks, interface settings, reset and
// boot mode. The stored image is opaque bytes here; only its size and CRC
// are checked. With a state directory the stored image, the interface
// settings and an updated firmware version survive a restart of the
// simulator; a completion that cannot be kept there fails with the module's
// flash write error. The state directory is also where a simulated boot
// utility finds a module in boot mode (NAME.boot) and hands the new
// firmware version over (NAME.fwupdate).
//
// Not thread-safe: its server calls it from its one thread, for every
// connection, so the commands of several clients never interleave.
class ZvSimModule
{
public:
    static constexpr quint32 MaxImageSize = 0x10000;

    ZvSimModule(const ZvSimModuleOptions &options, const ZvLinkKeys &keys, const QString &stateDir);

    const ZvSimModuleOptions &options() const { return m_options; }
    // Called once the listening port is known (it may have been chosen by the OS).
    void setPort(quint16 port);
    quint16 port() const { return m_port; }

    ZvCommandResponse execute(const ZvCommandRequest &request);
    // A write to the boot-mode registers: 0 if accepted, else the module
    // error code that goes to the error register.
    quint16 bootModeWrite(const QByteArray &frame);

    bool liveBit() const;
    // The live bit as a client reads it from the status register; the first
    // such read starts a freeze-live-for period.
    bool readLiveBit();
    // True once after each reset the module has carried out.
    bool takeRestart() { return std::exchange(m_restarted, false); }
    bool inBootMode() const { return m_bootMode; }
    // The information block as served now: the firmware version changes
    // when an update completes. The generation counts those changes.
    ZvModuleInfoBlock info() const;
    quint32 infoGeneration() const { return m_infoGeneration; }
    // In boot mode: takes a completed firmware update handed over through
    // the state directory, and leaves boot mode (unless boot-stuck).
    void checkFirmwareHandover();
    quint16 lastError() const { return m_lastError; }
    void setLastError(quint16 code) { m_lastError = code; }

private:
    quint16 run(const ZvCommandRequest &request, QByteArray &out);
    quint16 configInfo(QByteArray &out) const;
    quint16 configRead(const QByteArray &data, QByteArray &out) const;
    quint16 writeStart(QByteArray &out);
    quint16 writeBlock(const QByteArray &data);
    quint16 writeFinish(const QByteArray &data);
    quint16 writeComplete(quint16 code, const QByteArray &data);
    quint16 ifaceRead(const QByteArray &data, QByteArray &out) const;
    quint16 ifaceWrite(const QByteArray &data);
    quint16 ifaceComplete(quint16 code);
    quint16 reset(const QByteArray &data);

    QString statePath(const QString &suffix) const;
    void loadState();
    // False when the state directory would not take the file.
    bool saveFile(const QString &suffix, const QByteArray &bytes) const;

    enum class WriteStep { Idle, Receiving, Finished, Completing };
    enum class IfaceStep { Idle, Written, Completing };

    ZvSimModuleOptions m_options;
    ZvLinkKeys m_keys;
    QString m_stateDir;
    quint16 m_port = 0;

    QByteArray m_image;
    bool m_hasImage = false;
    quint16 m_writeCounter = 0;

    WriteStep m_writeStep = WriteStep::Idle;
    quint16 m_writeId = 0;
    QByteArray m_pending;

    ZvModuleIfaceSettings m_iface;
    ZvModuleIfaceSettings m_pendingIface;
    IfaceStep m_ifaceStep = IfaceStep::Idle;

    void setBootMode(bool on);

    bool m_bootMode = false;
    QString m_firmwareVersion;
    quint32 m_infoGeneration = 0;
    bool m_restarted = false;
    quint16 m_lastError = 0;
    QElapsedTimer m_clock;
    QElapsedTimer m_sinceFirstStatusRead; // invalid until then
    bool m_frozenLiveBit = false;
};
