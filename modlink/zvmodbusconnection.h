#pragma once

#include <QByteArray>
#include <QMutex>
#include <QString>

#include <atomic>
#include <memory>

#include "modlink/zvconnectionparams.h"
#include "modlink/zvlinkkeys.h"
#include "xwmeas/xwerror.h"

struct _modbus;
class QElapsedTimer;
class ZvModbusConnection;
class ZvModuleIfaceSettings;
class ZvModuleInfoBlock;
class ZvModuleStatus;
namespace XwMeas {
class ZvModuleInfo;
}

// The Modbus TCP link to one module and the module's command protocol on top
// of it. Every transaction holds the lock, so any thread may use the link; a
// failed transaction marks the link lost and later calls fail at once, without
// traffic, until it is opened again. An open and every call end within the
// time-out given to open, however slowly the module answers.
class ZvModbusConnection
{
public:
    ZvModbusConnection();
    explicit ZvModbusConnection(const ZvLinkKeys &keys);
    ~ZvModbusConnection();

    ZvModbusConnection(const ZvModbusConnection &) = delete;
    ZvModbusConnection &operator=(const ZvModbusConnection &) = delete;

    // Transport. A socket libmodbus cannot wait on (descriptor at or beyond
    // FD_SETSIZE, when the process has that many files open) is refused
    // with CannotConnect and closed.
    void open(const ZvConnectionParams &params, XwError &err);
    void close();
    bool isOpened() const;
    bool isLost() const;
    QString host() const;
    quint16 port() const;
    quint32 timeoutMs() const;

    void readInputRegisters(int number, int count, quint16 *out, XwError &err);
    void writeRegisters(int number, int count, const quint16 *in, XwError &err);
    void writeReadRegisters(int writeNumber, int writeCount, const quint16 *in,
                            int readNumber, int readCount, quint16 *out, XwError &err);
    // As above; a failure is then explained by the module's error register
    // when it holds a code.
    void writeRegistersWithStatus(int number, int count, const quint16 *in, XwError &err);
    void writeReadRegistersWithStatus(int writeNumber, int writeCount, const quint16 *in,
                                      int readNumber, int readCount, quint16 *out, XwError &err);

    // Command protocol.
    void execCommand(quint16 code, const QByteArray &data, QByteArray &respData, XwError &err);
    // The raw information block; the typed module information is built on it.
    bool readModuleInfoBlock(ZvModuleInfoBlock &block, XwError &err);
    // The module's type (looked up from its codes), serial and firmware version.
    std::unique_ptr<XwMeas::ZvModuleInfo> readModuleInfo(XwError &err);
    std::unique_ptr<ZvModuleStatus> readStatus(XwError &err);
    // Replaces `image` with the stored image only when every block came back
    // whole; on any error `image` is left as it was.
    void readConfigImage(QByteArray &image, XwError &err);
    void writeConfigImage(const QByteArray &image, XwError &err);
    // Writes, reads back and compares (length included). A read-back that
    // fails after the module committed the image is reported as
    // ConfigWrittenNotVerified, carrying the cause.
    void writeConfigImageVerified(const QByteArray &image, XwError &err);
    // True when the module's answer was long enough to fill `s`; a short
    // answer leaves `s` as it was and is no error.
    bool readIfaceSettings(ZvModuleIfaceSettings &s, XwError &err);
    void writeIfaceSettings(const ZvModuleIfaceSettings &s, XwError &err);
    void resetModule(XwError &err);
    void requestBootMode(quint16 requestCode, XwError &err);

    // Whether libmodbus can wait on the descriptor, and the error for one it cannot.
    static bool descriptorUsable(int fd);
    static XwError descriptorError(int fd);

    ZvLinkKeys linkKeys() const;
    void setLinkKeys(const ZvLinkKeys &keys);
    // The last sequence number sent (0 before the first command).
    quint16 sequenceNumber() const { return m_seqNumber.load(); }
    // Modbus transactions attempted on the wire since construction.
    quint64 transactionCount() const { return m_transactions.load(); }

private:
    bool checkConnection(XwError &err) const;
    void closeLocked();
    void failTransaction(XwError &err);
    template<typename Call>
    bool transact(XwError &err, int expected, Call call, QElapsedTimer *started = nullptr);
    void queryErrorRegister(const QElapsedTimer &started, XwError &err);

    mutable QMutex m_lock;
    QString m_host;
    quint16 m_port = 502;
    quint32 m_timeoutMs = 3000;
    // Written under m_lock, read without it: the lock is held through whole
    // transactions, and asking whether the link is up must not wait for one
    // (the GUI thread asks).
    std::atomic<bool> m_lost{false};
    std::atomic<bool> m_opened{false};
    std::atomic<quint16> m_seqNumber{0};
    _modbus *m_ctx = nullptr;
    ZvLinkKeys m_keys;
    std::atomic<quint64> m_transactions{0};
};
