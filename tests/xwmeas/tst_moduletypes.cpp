/*
 * Checks the module type catalogue. moduleTypeFor maps four codes to a shared ZvModuleTypeInfo,
 * whose names, hardware capabilities and sibling modifications are compared with fixed
 * expectations. Lookup rows expect a non-null entry even for unrecognised codes, which resolve to
 * an Unknown entry. ZvModuleInfo pairs a type with a serial and a firmware version. Its tests
 * cover JSON save and load, cloning, switching modification on load, and the symmetric sameDevice
 * comparison.
 */
#include <QtTest>

#include "xwmeas/zvacqsensorcontype.h"
#include "xwmeas/zvmoduleinfo.h"
#include "xwmeas/zvmoduletypes.h"

using namespace XwMeas;

class TestModuleTypes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lookup_data();
    void lookup();
    void capabilities();
    void modifications();
    void infoJson();
    void infoLoadSwitchesModification_data();
    void infoLoadSwitchesModification();
    void sameDevice_data();
    void sameDevice();
};

// Each row gives four codes and the expected type, modification and firmware names. ORKA-4
// firmware names drop the space and hyphen, as in "ORKA4-TM-62". The rows named after 0x101 and
// 0x103 expect those codes to resolve exactly like 1 and 3.
void TestModuleTypes::lookup_data()
{
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<QString>("typeName");
    QTest::addColumn<QString>("modificationName");
    QTest::addColumn<QString>("firmwareName");

    QTest::newRow("TM-62 rev 5") << QList<int>{2, 0, 5, 0} << "Rovas-ICP" << "Rovas-TM-62" << "Rovas-TM-62";
    QTest::newRow("ORKA-4 TM-62") << QList<int>{2, 0, 5, 1} << "ORKA-4 ICP" << "ORKA-4 TM-62" << "ORKA4-TM-62";
    // Some revisions are not recognised and give the Unknown entry, for example revision 1 here
    // and revision 2 with the NPS codes.
    QTest::newRow("revision 1 is unknown") << QList<int>{2, 0, 1, 0} << "Rovas-Unknown" << "Rovas-UNKNOWN"
                                           << "Rovas-UNKNOWN";
    QTest::newRow("NPS revision 2 is unknown") << QList<int>{4, 0, 2, 0} << "Rovas-Unknown" << "Rovas-UNKNOWN"
                                               << "Rovas-UNKNOWN";
    QTest::newRow("modification 0x101 is 1") << QList<int>{2, 0x101, 0, 0} << "Rovas-ICP" << "Rovas-TM-62E"
                                             << "Rovas-TM-62E";
    QTest::newRow("revision 0x103 is 3") << QList<int>{4, 0, 0x103, 0} << "Rovas-NPS" << "Rovas-NPS" << "Rovas-NPS";
    QTest::newRow("PX-30E") << QList<int>{4, 1, 0, 1} << "ORKA-4 NPS" << "ORKA-4 PX-30E" << "ORKA4-PX-30E";
    QTest::newRow("REL") << QList<int>{3, 0, 0, 0} << "Rovas-REL" << "Rovas-REL" << "Rovas-REL";
    QTest::newRow("SWITCH") << QList<int>{5, 0, 9, 1} << "ORKA-4 SWITCH" << "ORKA-4 SWITCH" << "ORKA4-SWITCH";
    QTest::newRow("TM-64E") << QList<int>{6, 1, 0, 0} << "Rovas-ICP" << "Rovas-TM-64E" << "Rovas-TM-64E";
    // An unrecognised fourth code resolves like family 0. Only an unrecognised first code gives
    // Unknown.
    QTest::newRow("unknown system is family 0") << QList<int>{6, 0, 0, 7} << "Rovas-ICP" << "Rovas-TM-64"
                                                << "Rovas-TM-64";
    QTest::newRow("unknown type code") << QList<int>{9, 0, 0, 1} << "Rovas-Unknown" << "Rovas-UNKNOWN"
                                       << "Rovas-UNKNOWN";
}

void TestModuleTypes::lookup()
{
    QFETCH(QList<int>, codes);
    QFETCH(QString, typeName);
    QFETCH(QString, modificationName);
    QFETCH(QString, firmwareName);

    const ZvModuleTypeInfo *type = moduleTypeFor(codes[0], codes[1], codes[2], codes[3]);
    QVERIFY(type);
    QCOMPARE(type->typeName(), typeName);
    QCOMPARE(type->modificationName(), modificationName);
    QCOMPARE(type->firmwareDeviceName(), firmwareName);
    // Catalogue entries are shared: clone() returns the same pointer, and the entry reports that
    // no ZvModuleInfo owns it.
    QCOMPARE(type->clone(), type);
    QVERIFY(!type->isOwnedByInfo());
}

void TestModuleTypes::capabilities()
{
    const ZvModuleTypeInfo *icp = moduleTypeFor(2, 0, 3, 0);
    QCOMPARE(icp->channelCount(), 4);
    // The expected values are float literals widened to double. Matching them exactly therefore
    // holds the stored values to float precision.
    QCOMPARE(icp->inputRangeMax(), double(32.89f));
    QCOMPARE(icp->inputRangeMin(), 0.0);
    QCOMPARE(float(icp->samplingRate()), 42666.668f);
    QVERIFY(!icp->supportsHfAcceleration());
    QCOMPARE(icp->allowedConnections(),
             (QList<const ZvAcqSensorConType *>{ZvAcqSensorConTypes::ICP(), ZvAcqSensorConTypes::VOutPosSup()}));
    QCOMPARE(icp->discreteInputCount(), 1);
    QCOMPARE(icp->lowPowerRelayCount(), 2);
    QCOMPARE(icp->highPowerRelayCount(), 0);
    QCOMPARE(icp->platformName(), QString("CB-300"));

    // Modification 1 turns on HF acceleration and raises the sampling rate from about 42667 to
    // 128000.
    const ZvModuleTypeInfo *icpE = moduleTypeFor(2, 1, 0, 0);
    QVERIFY(icpE->supportsHfAcceleration());
    QCOMPARE(icpE->samplingRate(), 128000.0);

    const ZvModuleTypeInfo *px = moduleTypeFor(4, 1, 0, 0);
    QCOMPARE(px->inputRangeMax(), 0.0);
    QCOMPARE(px->inputRangeMin(), double(-30.3f));
    QVERIFY(px->supportsHfAcceleration());
    QCOMPARE(px->allowedConnections(), QList<const ZvAcqSensorConType *>{ZvAcqSensorConTypes::VOutNegSup()});

    const ZvModuleTypeInfo *rel = moduleTypeFor(3, 0, 0, 0);
    QCOMPARE(rel->channelCount(), 0);
    QCOMPARE(rel->samplingRate(), 0.0);
    QCOMPARE(rel->highPowerRelayCount(), 4);
    QCOMPARE(rel->lowPowerRelayCount(), 1);
    QVERIFY(rel->allowedConnections().isEmpty());

    QCOMPARE(moduleTypeFor(5, 0, 0, 0)->portCount(), 6);

    // All of Unknown's counts are zero. That is why the "unknown" row in tst_outputs expects no
    // relays and no inputs.
    const ZvModuleTypeInfo *unknown = ZvModuleTypes::unknown();
    QVERIFY(unknown->isUnknown());
    QCOMPARE(unknown->channelCount() + unknown->discreteInputCount() + unknown->lowPowerRelayCount()
                 + unknown->highPowerRelayCount(),
             0);
    QCOMPARE(unknown->platformName(), QString("UNKNOWN"));
}

void TestModuleTypes::modifications()
{
    QStringList names;
    // A type's modification list also holds entries reached through other type codes. For example,
    // type code 6 lists the TM-62 modifications next to the TM-64 ones, in the order compared.
    for (const ZvModuleTypeInfo *type : moduleTypeFor(6, 1, 0, 1)->modifications())
        names << type->modificationName();
    QCOMPARE(names, (QStringList{"ORKA-4 TM-62", "ORKA-4 TM-62E", "ORKA-4 TM-64", "ORKA-4 TM-64E"}));

    names.clear();
    for (const ZvModuleTypeInfo *type : moduleTypeFor(4, 0, 3, 0)->modifications())
        names << type->modificationName();
    QCOMPARE(names, (QStringList{"Rovas-NPS", "Rovas-PX-30E"}));
    QCOMPARE(ZvModuleTypes::all().size(), 16);
}

void TestModuleTypes::infoJson()
{
    const ZvModuleInfo info(moduleTypeFor(2, 1, 0, 0), "00123", "1.4.2");
    QJsonObject json;
    info.save(json);
    QCOMPARE(json, (QJsonObject{{"Serial", "00123"}, {"Type", "Rovas-ICP"}, {"Mod", "Rovas-TM-62E"},
                                {"McuVer", "1.4.2"}}));

    // The presets are "old", so the empty load shows that a missing Serial or McuVer clears the
    // field, while the module type stays unchanged.
    ZvModuleInfo loaded(moduleTypeFor(2, 1, 0, 0), "old", "old");
    loaded.load(QJsonObject());
    QCOMPARE(loaded.serial(), QString());
    QCOMPARE(loaded.firmwareVersion(), QString());
    loaded.load(json);
    QCOMPARE(loaded.serial(), QString("00123"));
    QCOMPARE(loaded.firmwareVersion(), QString("1.4.2"));
    QCOMPARE(loaded.moduleType(), info.moduleType());

    std::unique_ptr<ZvModuleInfo> copy(info.clone());
    QCOMPARE(copy->serial(), info.serial());
    QCOMPARE(copy->firmwareVersion(), info.firmwareVersion());
    QCOMPARE(copy->type(), info.type());
}

// The test starts from a TM-62 module and loads a "Mod" name. The name is taken only when it
// belongs to the same kind and family; otherwise, or when it is empty, the modification stays. The
// Type key is "Rovas-NPS" in every row and does not decide the outcome.
void TestModuleTypes::infoLoadSwitchesModification_data()
{
    QTest::addColumn<QString>("mod");
    QTest::addColumn<QString>("expected");

    QTest::newRow("same kind") << "Rovas-TM-64" << "Rovas-TM-64";
    QTest::newRow("other kind is refused") << "Rovas-NPS" << "Rovas-TM-62";
    QTest::newRow("other family is refused") << "ORKA-4 TM-64" << "Rovas-TM-62";
    QTest::newRow("absent") << "" << "Rovas-TM-62";
}

void TestModuleTypes::infoLoadSwitchesModification()
{
    QFETCH(QString, mod);
    QFETCH(QString, expected);

    ZvModuleInfo info(moduleTypeFor(2, 0, 3, 0));
    info.load(QJsonObject{{"Mod", mod}, {"Type", "Rovas-NPS"}});
    QCOMPARE(info.type()->modificationName(), expected);
}

// Here the same model means a different revision of the same type codes, while the other model
// uses type code 6. An empty serial on one side still counts as the same device. Both directions
// are checked.
void TestModuleTypes::sameDevice_data()
{
    QTest::addColumn<QString>("serialA");
    QTest::addColumn<QString>("serialB");
    QTest::addColumn<bool>("sameModel");
    QTest::addColumn<bool>("same");

    QTest::newRow("equal") << "1" << "1" << true << true;
    QTest::newRow("different serial") << "1" << "2" << true << false;
    QTest::newRow("one serial unknown") << "" << "2" << true << true;
    QTest::newRow("other model") << "1" << "1" << false << false;
}

void TestModuleTypes::sameDevice()
{
    QFETCH(QString, serialA);
    QFETCH(QString, serialB);
    QFETCH(bool, sameModel);
    QFETCH(bool, same);

    const ZvModuleInfo a(moduleTypeFor(2, 0, 3, 0), serialA);
    const ZvModuleInfo b(sameModel ? moduleTypeFor(2, 0, 7, 0) : moduleTypeFor(6, 0, 3, 0), serialB);
    QCOMPARE(a.sameDevice(b), same);
    QCOMPARE(b.sameDevice(a), same);
}

QTEST_GUILESS_MAIN(TestModuleTypes)
#include "tst_moduletypes.moc"
