/*
 * Tests the version functions and matchesRequirement with data-driven rows. parseVersion rows pin
 * how text becomes integer parts: a part that holds a non-digit, or is too large, is dropped along
 * with what follows; empty parts are skipped, and leading zeros are ignored. compareVersions is
 * checked in both orders and by sign only, with trailing zero parts counting as absent. The
 * requirement rows run against one fixed FirmwareInfo and cover device name, variant, revision
 * bounds, firmware types and aux names.
 */
#include <QtTest>

#include "firmware/firmwarerequirement.h"
#include "firmware/firmwareversion.h"

using Ints = QList<int>;

class TestFirmwareMatch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parseVersion_data();
    void parseVersion();
    void compareVersions_data();
    void compareVersions();
    void requirement_data();
    void requirement();
};

void TestFirmwareMatch::parseVersion_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Ints>("parts");
    QTest::newRow("three parts") << "1.4.2" << Ints{1, 4, 2};
    // "2b" is not a number, so only the 1 remains; "1.99999999999" below likewise keeps 1 where
    // the part does not fit an int.
    QTest::newRow("letter drops the part") << "1.2b" << Ints{1};
    QTest::newRow("empty parts dropped") << "1..3." << Ints{1, 3};
    QTest::newRow("leading zeros") << "01.010" << Ints{1, 10};
    QTest::newRow("empty") << "" << Ints{};
    QTest::newRow("too large") << "1.99999999999" << Ints{1};
}

void TestFirmwareMatch::parseVersion()
{
    QFETCH(QString, text);
    QFETCH(Ints, parts);
    QCOMPARE(::parseVersion(text), parts);
}

void TestFirmwareMatch::compareVersions_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("sign");
    QTest::newRow("1.10 > 1.2") << "1.10" << "1.2" << 1;
    QTest::newRow("1.2 = 1.2.0") << "1.2" << "1.2.0" << 0;
    QTest::newRow("2.0 < 10.1") << "2.0" << "10.1" << -1;
    QTest::newRow("1.0.0 = 1") << "1.0.0" << "1" << 0;
    QTest::newRow("1.2.1 > 1.2") << "1.2.1" << "1.2" << 1;
    QTest::newRow("empty = 0") << "" << "0.0" << 0;
    // Only the sign is compared, so this row checks that the result keeps its sign at the ends of
    // the int range.
    QTest::newRow("no overflow") << "2147483647" << "-2147483647" << 1;
}

void TestFirmwareMatch::compareVersions()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, sign);
    const int ab = ::compareVersions(::parseVersion(a), ::parseVersion(b));
    const int ba = ::compareVersions(::parseVersion(b), ::parseVersion(a));
    // (x > 0) - (x < 0) maps any result to -1, 0 or 1, so only the order counts.
    QCOMPARE((ab > 0) - (ab < 0), sign);
    QCOMPARE((ba > 0) - (ba < 0), -sign);
}

void TestFirmwareMatch::requirement_data()
{
    QTest::addColumn<FirmwareRequirement>("req");
    QTest::addColumn<bool>("matches");

    // The file: AM8 of any revision, RM4 variant b of revisions 2 to 5.
    auto req = [](const QString &name, const QString &variant, int rev, const QStringList &fwTypes = {},
                  const QStringList &auxNames = {}) {
        FirmwareRequirement r;
        r.devices = {{name, variant, rev}};
        r.fwTypes = fwTypes;
        r.auxNames = auxNames;
        return r;
    };
    QTest::newRow("no bounds, any revision") << req("ZV-AM8", "", 17) << true;
    // An empty variant on either side fits any variant.
    QTest::newRow("no bounds, variant on one side") << req("ZV-AM8", "c", 0) << true;
    QTest::newRow("name is case-sensitive") << req("zv-am8", "", 1) << false;
    QTest::newRow("unknown device") << req("ZV-XX", "", 1) << false;
    QTest::newRow("lower bound") << req("ZV-RM4", "b", 2) << true;
    QTest::newRow("below lower bound") << req("ZV-RM4", "b", 1) << false;
    QTest::newRow("upper bound") << req("ZV-RM4", "b", 5) << true;
    QTest::newRow("above upper bound") << req("ZV-RM4", "b", 6) << false;
    QTest::newRow("any revision") << req("ZV-RM4", "b", -1) << true;
    QTest::newRow("other variant") << req("ZV-RM4", "a", 3) << false;
    QTest::newRow("no variant required") << req("ZV-RM4", "", 3) << true;
    // One listed type or aux name in common with the file is enough.
    QTest::newRow("fw type present") << req("ZV-AM8", "", 1, {"boot", "main"}) << true;
    QTest::newRow("fw type absent") << req("ZV-AM8", "", 1, {"main2"}) << false;
    QTest::newRow("aux name present") << req("ZV-AM8", "", 1, {}, {"x", "loader"}) << true;
    QTest::newRow("aux name absent") << req("ZV-AM8", "", 1, {}, {"x"}) << false;
    FirmwareRequirement two = req("ZV-XX", "", 1);
    // The requirement fits as soon as any one of its devices fits; with no devices at all it never
    // fits.
    two.devices.append({"ZV-RM4", "b", 4});
    QTest::newRow("second required device fits") << two << true;
    QTest::newRow("no device required") << FirmwareRequirement() << false;
}

void TestFirmwareMatch::requirement()
{
    QFETCH(FirmwareRequirement, req);
    QFETCH(bool, matches);
    FirmwareInfo info;
    // The same devices, types and bounds as FwFixtures::sampleInfo, but with the aux name
    // "loader".
    info.devices = {{"ZV-AM8", "", -1, -1}, {"ZV-RM4", "b", 2, 5}};
    info.fwTypes = QStringList{"main"};
    info.auxNames = QStringList{"loader"};
    QCOMPARE(matchesRequirement(info, req), matches);

    // A file without firmware type names fits no requirement that names one.
    if (!req.fwTypes.isEmpty()) {
        info.fwTypes.clear();
        QVERIFY(!matchesRequirement(info, req));
    }
}

QTEST_GUILESS_MAIN(TestFirmwareMatch)
#include "tst_firmwarematch.moc"
