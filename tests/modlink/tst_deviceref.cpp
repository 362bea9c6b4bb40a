// Device references: JSON with its defaults, identity, keys and display texts.
#include <QtTest>

#include "modlink/deviceinterfaces.h"
#include "modlink/devicerefmethods.h"
#include "modlink/zverrors.h"
#include "modlink/zvdevicerefipaddr.h"
#include "modlink/zvdevicerefnetsvc.h"
#include "xwmeas/zvmoduleinfo.h"
#include "xwmeas/zvmoduletypes.h"

using namespace XwMeas;

// Slots are defined below the class; each builds its references locally, so no state passes from
// one test to the next.
class TestDeviceRef : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void jsonDefaults_data();
    void jsonDefaults();
    void roundTrip();
    void unknownIdsKeepCurrent();
    void addressIsStrict_data();
    void addressIsStrict();
    void sameRefIpIgnoresInfo();
    void keysAndTexts();
};

static const ZvModuleTypeInfo *tm62()
{
    // Module type reused by several tests; its model name begins each text that keysAndTexts
    // expects.
    return moduleTypeFor(2, 0, 3, 0);
}

void TestDeviceRef::jsonDefaults_data()
{
    QTest::addColumn<QString>("refType");
    QTest::addColumn<int>("timeout");
    // Expected timeout when the JSON gives none: 3000 for IP references and 0 for net-service
    // ones, replacing the 777 each is built with.
    QTest::newRow("ip") << "zv_ipaddr" << 3000;
    QTest::newRow("netsvc") << "zv_netsvc" << 0;
}

void TestDeviceRef::jsonDefaults()
{
    QFETCH(QString, refType);
    QFETCH(int, timeout);
    // The object holds both an IP and a NetSvc block, so each reference type must read only its
    // own.
    const QJsonObject json{{"RefType", refType}, {"IP", QJsonObject{{"IPv4Addr", "10.0.0.5"}}},
                           {"NetSvc", QJsonObject{{"InstanceName", "Pump 1"}}}};
    if (refType == "zv_ipaddr") {
        // Built with values the load must overwrite, so the checks cannot pass by keeping what the
        // constructor set.
        ZvDeviceRefIpAddr ref(QHostAddress("1.2.3.4"), 777);
        XwError err;
        ref.load(json, err);
        QVERIFY(err.isSuccess());
        QCOMPARE(ref.address(), QHostAddress("10.0.0.5"));
        QCOMPARE(int(ref.conTimeout()), timeout);
        QCOMPARE(ref.flags(), 0);
    } else {
        ZvDeviceRefNetSvc ref(QStringLiteral("x"), 777);
        XwError err;
        ref.load(json, err);
        QCOMPARE(ref.instanceName(), QStringLiteral("Pump 1"));
        QCOMPARE(int(ref.conTimeout()), timeout);
    }
}

void TestDeviceRef::roundTrip()
{
    // Full module info with a serial and a version, and an instance name that contains a slash.
    ZvDeviceRefNetSvc ref(ZvModuleInfo(moduleTypeFor(4, 1, 0, 1), "SN9", "2.1"), QStringLiteral("Press/2"), 4500);
    const QJsonObject json = ref.toJson();
    QCOMPARE(json.value("RefType").toString(), QStringLiteral("zv_netsvc"));
    QCOMPARE(json.value("DevIface").toString(), QStringLiteral("eth"));
    QCOMPARE(json.value("RefMethod").toString(), QStringLiteral("ref_method_netname"));
    QCOMPARE(json.value("DevInfo").toObject().value("Mod").toString(), QStringLiteral("ORKA-4 PX-30E"));
    // No parent reference was given, so the key is left out entirely.
    QVERIFY(!json.contains("Parent"));

    ZvDeviceRefNetSvc loaded;
    XwError err;
    loaded.load(json, err);
    QVERIFY(err.isSuccess());
    QCOMPARE(loaded.instanceName(), QStringLiteral("Press/2"));
    QCOMPARE(loaded.conTimeout(), 4500u);
    QCOMPARE(loaded.serial(), QStringLiteral("SN9"));
    QCOMPARE(loaded.modelName(), QStringLiteral("ORKA-4 PX-30E"));
    // Loaded back and written again, the JSON is identical, so nothing was lost on the way.
    QCOMPARE(loaded.toJson(), json);
    // Model, interface, serial, then "netsvc" and the instance name, its slash written as a
    // hyphen.
    QCOMPARE(loaded.identityText(), QStringLiteral("ORKA-4 PX-30E_eth_SN9_netsvcPress-2"));
}

void TestDeviceRef::unknownIdsKeepCurrent()
{
    ZvDeviceRefIpAddr ref(QHostAddress("10.0.0.1"));
    XwError err;
    // An unknown interface name, a number where a method name is expected and text for the flags:
    // each field keeps its current value.
    ref.load(QJsonObject{{"DevIface", "bogus"}, {"RefMethod", 5}, {"Flags", "x"}}, err);
    QCOMPARE(ref.iface(), DeviceInterfaces::ethernet());
    QCOMPARE(ref.method(), DeviceRefMethods::ipAddr());
    QCOMPARE(ref.flags(), 0);
    // Valid values of the right types do replace them.
    ref.load(QJsonObject{{"DevIface", "usb"}, {"RefMethod", "ref_method_serial"}, {"Flags", 3}}, err);
    QCOMPARE(ref.iface(), DeviceInterfaces::usb());
    QCOMPARE(ref.method(), DeviceRefMethods::serialNumber());
    QCOMPARE(ref.flags(), 3);
    QVERIFY(err.isSuccess());
}

// Only four decimal octets naming a possible module load; anything else is
// an error (loading it as "no address" would lose it with the next save).
void TestDeviceRef::addressIsStrict_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("address"); // empty: refused
    QTest::newRow("plain") << "10.0.0.5" << "10.0.0.5";
    // Read as decimal, so 010 gives 10 rather than an octal 8.
    QTest::newRow("leading zeros are decimal") << "010.000.000.001" << "10.0.0.1";
    // An empty text is no address yet; it loads without error as a null address.
    QTest::newRow("none yet") << "" << "";
    QTest::newRow("octet too large") << "999.1.1.1" << "";
    QTest::newRow("three octets") << "1.2.3" << "";
    QTest::newRow("hex") << "0x0a.0.0.1" << "";
    QTest::newRow("blank around") << " 10.0.0.1" << "";
    QTest::newRow("ipv6") << "::1" << "";
    // These three are well formed but cannot name a single module: the any address, limited
    // broadcast and a multicast group.
    QTest::newRow("any address") << "0.0.0.0" << "";
    QTest::newRow("broadcast") << "255.255.255.255" << "";
    QTest::newRow("multicast") << "224.0.0.251" << "";
}

void TestDeviceRef::addressIsStrict()
{
    QFETCH(QString, text);
    QFETCH(QString, address);
    ZvDeviceRefIpAddr ref(QHostAddress("1.2.3.4"), 777);
    XwError err;
    ref.load(QJsonObject{{"RefType", "zv_ipaddr"}, {"IP", QJsonObject{{"IPv4Addr", text}}}}, err);
    if (text.isEmpty()) {
        QVERIFY(err.isSuccess());
        QVERIFY(ref.address().isNull());
    } else if (address.isEmpty()) {
        QCOMPARE(err.code(), int(ZvErrors::InvalidConnectionParams));
        // The error text must contain the refused input as given.
        QVERIFY2(err.text().contains(text), qPrintable(err.text()));
    } else {
        QVERIFY(err.isSuccess());
        QCOMPARE(ref.address(), QHostAddress(address));
    }
}

void TestDeviceRef::sameRefIpIgnoresInfo()
{
    // a and b share only the address; module type, serial and timeout all differ.
    const ZvDeviceRefIpAddr a(ZvModuleInfo(tm62(), "A1"), QHostAddress("192.168.1.7"));
    const ZvDeviceRefIpAddr b(ZvModuleInfo(moduleTypeFor(3, 0, 0, 1), "B2"), QHostAddress("192.168.1.7"), 100);
    const ZvDeviceRefIpAddr c(ZvModuleInfo(tm62(), "A1"), QHostAddress("192.168.1.8"));
    const ZvDeviceRefNetSvc n(ZvModuleInfo(tm62(), "A1"), QStringLiteral("192.168.1.7"));
    // The address alone decides the match here.
    QVERIFY(a.sameRef(b));
    QVERIFY(a.sameLocation(b));
    QVERIFY(!a.sameRef(c));
    // A net-service reference whose instance name spells the same address never matches an IP
    // reference, in either direction.
    QVERIFY(!a.sameRef(n));
    QVERIFY(!n.sameRef(a));
    // Two net-service references match on instance name even when one carries no module info.
    QVERIFY(n.sameRef(ZvDeviceRefNetSvc(QStringLiteral("192.168.1.7"))));
}

void TestDeviceRef::keysAndTexts()
{
    const ZvDeviceRefIpAddr ip(ZvModuleInfo(tm62(), "S-1"), QHostAddress("10.1.2.3"));
    QVERIFY(ip.displayText().endsWith(QStringLiteral("IP 10.1.2.3")));
    // Model, serial in parentheses, then the IP address.
    QCOMPARE(ip.displayText(), QStringLiteral("Rovas-TM-62 (S-1), IP 10.1.2.3"));
    QCOMPARE(ip.key(), QStringLiteral("Rovas-TM-62_eth_S-1_ip10.1.2.3"));
    const ZvDeviceRefNetSvc svc(ZvModuleInfo(tm62()), QStringLiteral("Fan A"));
    // With no serial both texts drop that part; the key keeps the space inside the instance name.
    QCOMPARE(svc.displayText(), QStringLiteral("Rovas-TM-62, Net Name 'Fan A'"));
    QCOMPARE(svc.key(), QStringLiteral("Rovas-TM-62_eth_netsvcFan A"));
    QVERIFY(!ip.resolvedByAnnouncement());
    QVERIFY(svc.resolvedByAnnouncement());
}

QTEST_GUILESS_MAIN(TestDeviceRef)
#include "tst_deviceref.moc"
