// The live module object against the simulator: open and close with their
// log records, where it connects, its texts and references, and reading the
// configuration of a module that has none stored.
#include <QtTest>

#include "discovery/rovasnetautodiscoveryrecordinfo.h"
#include "modlink/zvdevicerefipaddr.h"
#include "modlink/zvdevicerefnetsvc.h"
#include "modlink/zverrors.h"
#include "modlink/zvmodule.h"
#include "modlink/zvmodulestatus.h"
#include "xwmeas/log.h"
#include "xwmeas/zvacqchannelconfig.h"
#include "xwmeas/zvacqconfig.h"
#include "xwmeas/zvconfig.h"
#include "xwmeas/zvmoduleconfig.h"
#include "xwmeas/zvmoduleinfo.h"
#include "xwmeas/zvmoduletypeinfo.h"
#include "xwmeas/zvmoduletypes.h"
#include "zvsimprocess.h"

using namespace XwMeas;

// Runs ZvModule against one simulated module started once in initTestCase and shared by every
// test: type 6, mod 1, serial SIM-42, firmware 3.1.4. initTestCase also collects every Log message
// into m_log, and init empties it before each test, so a test sees only the records its own calls
// produce. record() builds an announcement of "Fan 7" on loopback with serial ANN-1 and type 4,
// from which most tests construct their module. Opening replaces the announced serial and type
// with what the module reports, as openReadsInfoAndLogs shows by going from ANN-1 to SIM-42.
class TestZvModule : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void connectParameters();
    void openReadsInfoAndLogs();
    void openFailureLogsAndCloses();
    void operationsNeedConnection();
    void readConfigWithoutStoredConfig();
    void writtenConfigReadsBack();
    void textsAndRefs();
    void updateFromRecord();

private:
    // Gives the same "Fan 7" announcement each time, differing only in the port, so tests can
    // point it at the simulator or at a port where nobody listens.
    RovasNetAutodiscoveryRecordInfo record(quint16 port) const;

    // Started once for the whole run; each test that connects gets its port from here rather than
    // starting its own process.
    ZvSimProcess m_sim;
    // Log records received since the last init; tests compare counts and indices in it, so any
    // record from an earlier test would shift them.
    QList<LogMessage> m_log;
};

RovasNetAutodiscoveryRecordInfo TestZvModule::record(quint16 port) const
{
    RovasNetAutodiscoveryRecordInfo rec;
    rec.setInstanceName(QStringLiteral("Fan 7"));
    rec.setHostAddress(QHostAddress(QStringLiteral("127.0.0.1")));
    rec.setPort(port);
    rec.parseAttributes({{"serial", "ANN-1"}, {"devtype_id", "4"}, {"devrev", "3"}, {"fwver", "0.9"}});
    return rec;
}

void TestZvModule::initTestCase()
{
    QVERIFY(m_sim.start({QStringLiteral("127.0.0.1:0,type=6,mod=1,serial=SIM-42,fw=3.1.4")}));
    // Tests wait for records with QTRY_COMPARE rather than checking m_log straight after the call.
    connect(Log::instance(), &Log::message, this, [this](const LogMessage &m) { m_log.append(m); });
}

void TestZvModule::init()
{
    // Modules from the previous test have closed by now, so clearing here keeps index 0 for this
    // test's first record.
    m_log.clear();
}

void TestZvModule::connectParameters()
{
    const RovasNetAutodiscoveryRecordInfo rec = record(1234);
    ZvModule alone(rec);
    QCOMPARE(alone.connectHost(), QStringLiteral("127.0.0.1"));
    QCOMPARE(alone.connectPort(), quint16(1234));
    // A module built from the announcement alone takes its host and port from the record and the
    // 3000 ms default timeout.
    QCOMPARE(alone.connectTimeout(), 3000u);
    ZvModule named(rec, ZvDeviceRefNetSvc(QStringLiteral("Fan 7"), 4321));
    QCOMPARE(named.connectTimeout(), 4321u);
    QCOMPARE(named.connectPort(), quint16(1234));
    // A reference from a file without "ConTout" has no timeout: the default applies.
    ZvDeviceRefNetSvc untimed;
    XwError loadErr;
    untimed.load(QJsonObject{{QStringLiteral("RefType"), QStringLiteral("zv_netsvc")},
                             {QStringLiteral("NetSvc"), QJsonObject{{QStringLiteral("InstanceName"), QStringLiteral("Fan 7")}}}},
                 loadErr);
    QVERIFY(loadErr.isSuccess());
    QCOMPARE(untimed.conTimeout(), 0u);
    QCOMPARE(ZvModule(rec, untimed).connectTimeout(), 3000u);
    ZvModule byAddress(ZvDeviceRefIpAddr(QHostAddress(QStringLiteral("10.0.0.3")), 1500));
    QCOMPARE(byAddress.connectHost(), QStringLiteral("10.0.0.3"));
    // An address reference given no port connects to 502, and its timeout is the 1500 passed in.
    QCOMPARE(byAddress.connectPort(), quint16(502));
    QCOMPARE(byAddress.connectTimeout(), 1500u);

    // Announced, but its host name not resolved yet: nowhere to connect.
    RovasNetAutodiscoveryRecordInfo unresolved = record(m_sim.port());
    unresolved.setHostAddress(QHostAddress());
    ZvModule pending(unresolved);
    XwError err;
    pending.open(err);
    // With a null host address open fails with InvalidConnectionParams and the module stays
    // closed.
    QCOMPARE(err, ZvErrors::protocolError(ZvErrors::InvalidConnectionParams));
    QVERIFY(!pending.isOpened());
}

void TestZvModule::openReadsInfoAndLogs()
{
    ZvModule module(record(m_sim.port()));
    QCOMPARE(module.serial(), QStringLiteral("ANN-1"));
    XwError err;
    module.open(err);
    QVERIFY2(err.isSuccess(), qPrintable(err.text()));
    QVERIFY(module.isOpened());
    QCOMPARE(module.serial(), QStringLiteral("SIM-42"));
    QCOMPARE(module.type()->modificationName(), QStringLiteral("Rovas-TM-64E"));
    const std::unique_ptr<DeviceInfo> info(module.deviceInfo());
    QCOMPARE(static_cast<ZvModuleInfo *>(info.get())->firmwareVersion(), QStringLiteral("3.1.4"));
    QCOMPARE(module.devDescr(), QStringLiteral("Rovas-TM-64E, SIM-42"));
    QCOMPARE(module.devFullDescr(), module.devDescr());
    QTRY_COMPARE(m_log.size(), 1);
    QCOMPARE(m_log[0].level, LogMessage::Detail);
    QCOMPARE(m_log[0].text, QStringLiteral("Device opened successfully"));

    // Opening an opened module adds no log record: m_log only reaches 2 after close below.
    module.open(err); // already opened: nothing, not even a log record
    const std::unique_ptr<ZvModuleStatus> status = module.readStatus(err);
    QVERIFY(status);
    QCOMPARE(module.addressText(), QStringLiteral("127.0.0.1"));
    module.close();
    QVERIFY(!module.isOpened());
    QTRY_COMPARE(m_log.size(), 2);
    QCOMPARE(m_log[1].text, QStringLiteral("Device closed successfully"));
}

void TestZvModule::openFailureLogsAndCloses()
{
    RovasNetAutodiscoveryRecordInfo rec = record(m_sim.port());
    rec.setHostAddress(QHostAddress(QStringLiteral("127.0.0.1")));
    // The host is set again, then the port is moved to 1 so that the connection attempt is
    // refused.
    rec.setPort(1); // nobody listens there
    ZvModule module(rec);
    XwError err;
    module.open(err);
    QVERIFY(err.isError());
    QVERIFY(!module.isOpened());
    QTRY_COMPARE(m_log.size(), 1);
    QCOMPARE(m_log[0].level, LogMessage::Error);
    QCOMPARE(m_log[0].text, QStringLiteral("Device open error"));
    QCOMPARE(m_log[0].error, err);
}

void TestZvModule::operationsNeedConnection()
{
    ZvModule module(record(m_sim.port()));
    const XwError notOpened = ZvErrors::protocolError(ZvErrors::NotOpened);
    XwError err;
    QVERIFY(!module.readConfig(err));
    QCOMPARE(err, notOpened);
    err.clear();
    module.resetModule(err);
    QCOMPARE(err, notOpened);
    // The first error wins.
    err = ZvErrors::protocolError(ZvErrors::ConnectionLost);
    module.requestBootMode(err);
    QCOMPARE(err.code(), int(ZvErrors::ConnectionLost));
}

void TestZvModule::readConfigWithoutStoredConfig()
{
    ZvModule module(record(m_sim.port()));
    XwError err;
    module.open(err);
    QVERIFY(err.isSuccess());
    // The simulator has no stored configuration, yet readConfig succeeds and yields a
    // ZvModuleConfig built for the opened module's type.
    const std::unique_ptr<DeviceConfig> cfg(module.readConfig(err));
    QVERIFY2(err.isSuccess(), qPrintable(err.text()));
    QVERIFY(cfg);
    auto *zv = qobject_cast<ZvModuleConfig *>(cfg.get());
    QVERIFY(zv);
    QCOMPARE(zv->moduleInfo(), module.type());
}

void TestZvModule::writtenConfigReadsBack()
{
    ZvModule module(record(m_sim.port()));
    XwError err;
    module.open(err);
    QVERIFY(err.isSuccess());
    std::unique_ptr<DeviceConfig> initial(module.readConfig(err));
    auto *cfg = qobject_cast<ZvModuleConfig *>(initial.get());
    QVERIFY2(cfg, qPrintable(err.text()));
    QVERIFY(!cfg->zvConfig()->acq()->channels().isEmpty());
    ZvAcqChannelConfig *channel = cfg->zvConfig()->acq()->channels().first();
    channel->setCustomName(QStringLiteral("Pump bearing DE"));
    // Flipping the flag means the value read back cannot just be the default.
    channel->setEnabled(!channel->isEnabled());

    module.writeConfig(*cfg, err);
    QVERIFY2(err.isSuccess(), qPrintable(err.text()));

    const std::unique_ptr<DeviceConfig> back(module.readConfig(err));
    QVERIFY2(err.isSuccess(), qPrintable(err.text()));
    auto *backCfg = qobject_cast<ZvModuleConfig *>(back.get());
    QVERIFY(backCfg);
    const ZvAcqChannelConfig *backChannel = backCfg->zvConfig()->acq()->channels().first();
    QCOMPARE(backChannel->customName(), QStringLiteral("Pump bearing DE"));
    // channel still points into the initial configuration, so this compares against the flipped
    // value that was written.
    QCOMPARE(backChannel->isEnabled(), channel->isEnabled());
}

void TestZvModule::textsAndRefs()
{
    ZvModule announced(record(m_sim.port()));
    QCOMPARE(announced.locationText(), QStringLiteral("Net name: Fan 7"));
    QCOMPARE(announced.displayName(), QStringLiteral("Rovas-NPS (Net name: Fan 7)"));
    QCOMPARE(announced.netName(), QStringLiteral("Fan 7"));
    std::unique_ptr<DeviceRef> ref(announced.createRef());
    auto *svc = dynamic_cast<ZvDeviceRefNetSvc *>(ref.get());
    QVERIFY(svc);
    QCOMPARE(svc->instanceName(), QStringLiteral("Fan 7"));
    QCOMPARE(svc->conTimeout(), 3000u);
    QCOMPARE(svc->matchDevice(&announced), 1);

    // The type code 2 here gives the Rovas-TM-62 name seen in displayName, and the reference
    // carries serial X1.
    ZvModule byAddress(ZvDeviceRefIpAddr(ZvModuleInfo(moduleTypeFor(2, 0, 3, 0), "X1"), QHostAddress("10.0.0.3"), 900));
    QCOMPARE(byAddress.locationText(), QStringLiteral("IP: 10.0.0.3"));
    QCOMPARE(byAddress.displayName(), QStringLiteral("Rovas-TM-62 (IP: 10.0.0.3)"));
    QCOMPARE(byAddress.netName(), QString());
    QCOMPARE(byAddress.addressText(), QStringLiteral("10.0.0.3"));
    ref.reset(byAddress.createRef());
    auto *ip = dynamic_cast<ZvDeviceRefIpAddr *>(ref.get());
    QVERIFY(ip);
    QCOMPARE(ip->conTimeout(), 900u);
    QCOMPARE(ip->serial(), QStringLiteral("X1"));
    QCOMPARE(ip->matchDevice(&byAddress), 1);
    QCOMPARE(ZvDeviceRefIpAddr(QHostAddress("10.0.0.4")).matchDevice(&byAddress), 0);
}

void TestZvModule::updateFromRecord()
{
    ZvModule module(record(m_sim.port()));
    QSignalSpy descr(&module, &Device::devDescrChanged);
    RovasNetAutodiscoveryRecordInfo rec = record(m_sim.port());
    // The new record carries serial ANN-2 and type 3, which the module takes over, giving the
    // Rovas-REL name and exactly one devDescrChanged signal.
    rec.parseAttributes({{"serial", "ANN-2"}, {"devtype_id", "3"}});
    module.updateFromRecord(rec);
    QCOMPARE(module.serial(), QStringLiteral("ANN-2"));
    QCOMPARE(module.type()->modificationName(), QStringLiteral("Rovas-REL"));
    QCOMPARE(descr.size(), 1);
    const std::unique_ptr<ZvNetAutodiscoveryRecordInfo> own(module.recordInfo());
    QCOMPARE(own->serial(), QStringLiteral("ANN-2"));
}

QTEST_GUILESS_MAIN(TestZvModule)
#include "tst_zvmodule.moc"
