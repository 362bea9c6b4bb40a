// The resolver: announcements and configured references to live modules.
#include <QtTest>

#include "discovery/netautodiscoveryrecord.h"
#include "discovery/orka4netautodiscoveryservicetype.h"
#include "discovery/rovasnetautodiscoveryrecordinfo.h"
#include "discovery/rovasnetautodiscoveryservicetype.h"
#include "discovery/zvnetautodiscoveryrecordinfo.h"
#include "modlink/zvdevicerefipaddr.h"
#include "modlink/zvdevicerefnetsvc.h"
#include "modlink/zvdeviceresolver.h"
#include "modlink/zvmodule.h"
#include "xwmeas/zvmoduleinfo.h"
#include "xwmeas/zvmoduletypeinfo.h"
#include "xwmeas/zvmoduletypes.h"

using namespace XwMeas;
using Records = QList<QSharedPointer<NetAutodiscoveryRecord>>;

class TestZvDeviceResolver : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void serviceTypes();
    void announcedAndConfiguredAddressIsOneModule_data();
    void announcedAndConfiguredAddressIsOneModule();
    void vanishedAnnouncementDropsModule();
    void moduleKeptAndUpdated();
    void netSvcRefNamesModule_data();
    void netSvcRefNamesModule();
    void ipRefsMakeModules();
};

// Builds an announcement of the service type from serviceTypes' first row, with a fixed host name,
// port 1502, devtype_id 2 and firmware 1.2. The instance name, address, serial and device revision
// are chosen by the caller.
static QSharedPointer<NetAutodiscoveryRecord> record(const QString &name, const QString &address,
                                                     const QString &serial = QStringLiteral("SN1"), uint rev = 3)
{
    auto *info = new RovasNetAutodiscoveryRecordInfo;
    info->setInstanceName(name);
    info->setHostName(QStringLiteral("rovas-x.local."));
    info->setPort(1502);
    info->setHostAddress(QHostAddress(address));
    info->parseAttributes({{"serial", serial.toUtf8()}, {"devtype_id", "2"}, {"devrev", QByteArray::number(rev)},
                           {"fwver", "1.2"}});
    return QSharedPointer<NetAutodiscoveryRecord>(
        new NetAutodiscoveryRecord(RovasNetAutodiscoveryServiceType::instance(), info));
}

// qobject_cast gives null when the device is not a ZvModule.
static ZvModule *module(const QSharedPointer<Device> &d)
{
    return qobject_cast<ZvModule *>(d.data());
}

// The resolver listens for exactly these two service types, in this order.
void TestZvDeviceResolver::serviceTypes()
{
    const auto types = ZvDeviceResolver::instance()->serviceTypes();
    QCOMPARE(types.size(), 2);
    QCOMPARE(types[0]->fullServiceType(), QStringLiteral("_norvel-rovas-mb._tcp.local."));
    QCOMPARE(types[1]->fullServiceType(), QStringLiteral("_tq-orka4-mb._tcp.local."));
}

void TestZvDeviceResolver::announcedAndConfiguredAddressIsOneModule_data()
{
    QTest::addColumn<bool>("addressFirst");
    QTest::newRow("at once") << false;
    QTest::newRow("address configured before the announcement") << true;
}

// With addressFirst, resolving the IP reference alone first creates a module. The later
// announcement at the same address must join that module rather than add a second one. The test
// takes ownership of the record info it asks for.
void TestZvDeviceResolver::announcedAndConfiguredAddressIsOneModule()
{
    QFETCH(bool, addressFirst);
    ZvDeviceResolver resolver;
    const ZvDeviceRefIpAddr ip(QHostAddress("10.0.0.7"));
    if (addressFirst)
        QCOMPARE(resolver.resolve({&ip}, {}).size(), 1);
    const auto devices = resolver.resolve({&ip}, {record("Pump", "10.0.0.7")});
    QCOMPARE(devices.size(), 1);
    const std::unique_ptr<ZvNetAutodiscoveryRecordInfo> rec(module(devices[0])->recordInfo());
    QVERIFY(rec);
    QCOMPARE(rec->instanceName(), QStringLiteral("Pump"));
}

// Resolving again with only B drops A, both from the result and from devices().
void TestZvDeviceResolver::vanishedAnnouncementDropsModule()
{
    ZvDeviceResolver resolver;
    QCOMPARE(resolver.resolve({}, {record("A", "10.0.0.1"), record("B", "10.0.0.2")}).size(), 2);
    const auto devices = resolver.resolve({}, {record("B", "10.0.0.2")});
    QCOMPARE(devices.size(), 1);
    QCOMPARE(module(devices[0])->netName(), QStringLiteral("B"));
    QCOMPARE(resolver.devices().size(), 1);
}

// The second announcement has the same name and serial but a new address and revision 1. It must
// update the existing device in place: the same pointer, the new address, an unknown type, and a
// weak pointer that still holds.
void TestZvDeviceResolver::moduleKeptAndUpdated()
{
    ZvDeviceResolver resolver;
    const auto first = resolver.resolve({}, {record("A", "10.0.0.1", "SN1", 3)});
    QWeakPointer<Device> weak = first[0];
    QCOMPARE(first[0]->type()->modificationName(), QStringLiteral("Rovas-TM-62"));
    // Revision 1 has no registered type.
    const auto second = resolver.resolve({}, {record("A", "10.0.0.9", "SN1", 1)});
    QCOMPARE(second[0], first[0]);
    QCOMPARE(module(second[0])->addressText(), QStringLiteral("10.0.0.9"));
    QVERIFY(static_cast<const ZvModuleTypeInfo *>(second[0]->type())->isUnknown());
    QVERIFY(weak);
}

void TestZvDeviceResolver::netSvcRefNamesModule_data()
{
    QTest::addColumn<QString>("refSerial");
    QTest::addColumn<bool>("named");
    QTest::newRow("no serial") << QString() << true;
    QTest::newRow("same serial") << "SN1" << true;
    QTest::newRow("other serial") << "SN2" << false;
}

// The name reference for "Pump" claims the announced module only when its serial is empty or
// matches. Only then does it supply the 1234 timeout instead of 3000. The port still comes from
// the announcement (1502), while the separate IP reference's module uses 502.
void TestZvDeviceResolver::netSvcRefNamesModule()
{
    QFETCH(QString, refSerial);
    QFETCH(bool, named);
    ZvDeviceResolver resolver;
    const ZvDeviceRefIpAddr ip(QHostAddress("10.9.9.9"));
    const ZvDeviceRefNetSvc svc(ZvModuleInfo(moduleTypeFor(2, 0, 3, 0), refSerial), QStringLiteral("Pump"), 1234);
    const auto devices = resolver.resolve({&ip, &svc}, {record("Pump", "10.0.0.7")});
    QCOMPARE(devices.size(), 2);
    ZvModule *m = module(devices[0]);
    QCOMPARE(m->netSvcRef() != nullptr, named);
    QCOMPARE(m->connectTimeout(), named ? 1234u : 3000u);
    QCOMPARE(m->connectPort(), quint16(1502));
    QCOMPARE(svc.matchDevice(m), named ? 1 : 0);
    QCOMPARE(module(devices[1])->connectPort(), quint16(502));
}

void TestZvDeviceResolver::ipRefsMakeModules()
{
    ZvDeviceResolver resolver;
    const ZvDeviceRefIpAddr a(QHostAddress("10.0.0.1"), 2500);
    const ZvDeviceRefIpAddr sameAddress(QHostAddress("10.0.0.1"));
    const ZvDeviceRefIpAddr b(QHostAddress("10.0.0.2"));
    const ZvDeviceRefNetSvc unannounced(QStringLiteral("Nowhere"));
    auto devices = resolver.resolve({&a, &sameAddress, &b, &unannounced}, {});
    QCOMPARE(devices.size(), 2);
    QCOMPARE(module(devices[0])->connectTimeout(), 2500u);
    QCOMPARE(module(devices[0])->locationText(), QStringLiteral("IP: 10.0.0.1"));
    const auto again = resolver.resolve({&b}, {});
    QCOMPARE(again.size(), 1);
    QCOMPARE(again[0], devices[1]);
}

QTEST_GUILESS_MAIN(TestZvDeviceResolver)
#include "tst_zvdeviceresolver.moc"
