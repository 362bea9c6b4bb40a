/*
 * Exercises the measurement configuration layer with Qt Test. Each slot builds a module
 * configuration with makeModuleConfig, takes its first acquisition channel, and checks the
 * measurements that channel creates or loads. Data-driven slots pair a *_data table with a
 * fetching slot, so the body runs once per row. The checks cover per-type defaults, filter
 * frequency clamping, setters that are refused without signalling, renumbering after a group is
 * removed, JSON loading of older and current layouts, a save/load round trip, and display names.
 * Each slot owns its configuration through the returned owning pointer, so no state carries over
 * from one slot to the next.
 */
#include <QtTest>

#include "xwmeas/units.h"
#include "xwmeas/zvacqchanneltype.h"
#include "xwmeas/zvconfighystval.h"
#include "xwmeas/zvmeasconfig.h"
#include "xwmeas/zvmeasfilterconfig.h"
#include "xwmeas/zvmeasgroupconfig.h"
#include "xwmeas/zvmeasgrouptypesingle.h"
#include "xwmeas/zvmeasparametertype.h"
#include "xwmeas/zvmeastype.h"
#include "xwmeas/zvsetpointconditiontype.h"
#include "xwmeas/zvsetpointconfig.h"
#include "zvtestconfig.h"

using namespace XwMeas;
// Registering these pointer types with the meta-type system is what lets addColumn and QFETCH
// carry them in data rows.
Q_DECLARE_METATYPE(const XwMeas::ZvMeasType *)
Q_DECLARE_METATYPE(const XwMeas::ZvAcqChannelType *)

static const ZvMeasGroupType *group(const ZvMeasType *type)
{
    // Gives addGroup the single-type group descriptor for one measurement type, so the tests can
    // ask a channel for a group by measurement type alone.
    return ZvMeasGroupTypeSingle::forMeasType(type);
}

class TestMeasConfig : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults_data();
    void defaults();
    void filterClamping_data();
    void filterClamping();
    void refusedSettings();
    void groupRemovalRenumbers();
    void addGroup();
    void json_data();
    void json();
    void roundTripKeepsMinimumAndDbScale();
    void displayName();
};

// Each row fixes the module codes, channel type and measurement type, then lists the defaults a
// freshly added group must have. A filter column holds -1 when the measurement has no such filter,
// and an empty param means the measurement has no parameter type.
void TestMeasConfig::defaults_data()
{
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<const ZvAcqChannelType *>("channelType");
    QTest::addColumn<const ZvMeasType *>("measType");
    QTest::addColumn<QString>("param");
    QTest::addColumn<double>("highPass");
    QTest::addColumn<double>("lowPass");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("unit");

    // These are the code triples passed to makeModuleConfig. The nps triple turns the voltage
    // ranges negative, so gap runs from -24 to -4 where it runs from 4 to 24 with icp. The HF row
    // is the only one that uses icpHf.
    const QList<int> icp{2, 0, 3}, icpHf{2, 1, 0}, nps{4, 0, 3};
    const auto *va = ZvAcqChannelTypes::vibroAccel();
    const auto *rv = ZvAcqChannelTypes::radialVibration();
    const auto *pt = ZvAcqChannelTypes::phaseTrigger();
    // -1 marks "no filter".
    QTest::newRow("acceleration") << icp << va << ZvMeasTypes::vibroAccel() << "zv_meas_partype_rms" << 10.0 << 3000.0
                                  << 0.0 << 100.0 << 3 << "accel_m_s2";
    QTest::newRow("acceleration HF") << icpHf << va << ZvMeasTypes::vibroAccelHf() << "zv_meas_partype_rms" << 20000.0
                                     << 40000.0 << 0.0 << 100.0 << 3 << "accel_m_s2";
    QTest::newRow("velocity") << icp << va << ZvMeasTypes::vibroVel() << "zv_meas_partype_rms" << 10.0 << 1000.0
                              << 0.0 << 25.0 << 3 << "velocity_mm_s";
    QTest::newRow("displacement, acceleration channel") << icp << va << ZvMeasTypes::vibroDisp()
                                                        << "zv_meas_partype_rms" << 10.0 << 200.0 << 0.0 << 125.0 << 3
                                                        << "disp_um";
    QTest::newRow("displacement, radial channel") << icp << rv << ZvMeasTypes::vibroDisp() << "zv_meas_partype_pp"
                                                  << 4.0 << 4000.0 << 0.0 << 125.0 << 3 << "disp_um";
    QTest::newRow("gap") << icp << rv << ZvMeasTypes::voltGap() << "" << -1.0 << -1.0 << 4.0 << 24.0 << 3
                         << "voltage_V";
    QTest::newRow("gap, negative supply") << nps << rv << ZvMeasTypes::voltGap() << "" << -1.0 << -1.0 << -24.0
                                          << -4.0 << 3 << "voltage_V";
    QTest::newRow("DC voltage") << icp << va << ZvMeasTypes::voltDc() << "" << -1.0 << -1.0 << 0.0 << 24.0 << 3
                                << "voltage_V";
    QTest::newRow("DC voltage, negative supply") << nps << va << ZvMeasTypes::voltDc() << "" << -1.0 << -1.0 << -24.0
                                                 << 0.0 << 3 << "voltage_V";
    QTest::newRow("rotational speed") << icp << pt << ZvMeasTypes::rotSpeed() << "" << -1.0 << -1.0 << 0.0 << 10000.0
                                      << 0 << "freq_rpm";
}

void TestMeasConfig::defaults()
{
    QFETCH(QList<int>, codes);
    QFETCH(const ZvAcqChannelType *, channelType);
    QFETCH(const ZvMeasType *, measType);
    QFETCH(QString, param);
    QFETCH(double, highPass);
    QFETCH(double, lowPass);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(int, decimals);
    QFETCH(QString, unit);

    // The channel is retyped before the group is added, because the channel type selects the
    // defaults. For example, displacement gets rms with filters 10–200 on an acceleration channel,
    // but pp with filters 4–4000 on a radial channel.
    auto config = makeModuleConfig(codes[0], codes[1], codes[2]);
    ZvAcqChannelConfig *channel = firstChannel(*config);
    channel->setType(channelType);
    ZvMeasGroupConfig *g = channel->addGroup(group(measType));
    // addGroup returns null when it refuses a type, so this check comes before anything is
    // dereferenced.
    QVERIFY(g);
    ZvMeasConfig *meas = g->measurements().value(0);
    QCOMPARE(meas->type(), measType);
    // Absent parts are mapped to the same sentinels the table uses, an empty string and -1.0, so
    // one comparison checks both whether the part exists and what value it holds.
    QCOMPARE(meas->paramType() ? meas->paramType()->id() : QString(), param);
    QCOMPARE(meas->highPass() ? meas->highPass()->frequency() : -1.0, highPass);
    QCOMPARE(meas->lowPass() ? meas->lowPass()->frequency() : -1.0, lowPass);
    // A high-pass filter that is present must come enabled and not switchable. refusedSettings
    // relies on this when setEnabled(false) is ignored.
    if (meas->highPass())
        QVERIFY(meas->highPass()->isEnabled() && !meas->highPass()->isSwitchable());
    QCOMPARE(meas->minValue(), min);
    QCOMPARE(meas->maxValue(), max);
    QCOMPARE(meas->decimals(), decimals);
    QCOMPARE(meas->unit()->id(), unit);
    // A dB scale is expected exactly when there is a parameter type. For example, RMS acceleration
    // has one, while gap and rotational speed do not.
    QCOMPARE(meas->hasDbScale(), !param.isEmpty());
    QCOMPARE(meas->isDbEnabled(), false);
    // The remaining values do not depend on the row. dB is off with base 0.001, the clamp is 0,
    // the change threshold and trip multiplier are 3, alert and danger take setpoint indexes 0 and
    // 1, and the alert starts disabled.
    QCOMPARE(meas->dbBase(), 0.001);
    QCOMPARE(meas->clampValue(), 0.0);
    QCOMPARE(meas->changeThreshold(), 3.0);
    QCOMPARE(meas->tripMultiplier(), 3.0);
    QCOMPARE(meas->alert()->index(), 0);
    QCOMPARE(meas->danger()->index(), 1);
    QCOMPARE(meas->alert()->condType(), ZvSetpointConditionTypes::disabled());
}

void TestMeasConfig::filterClamping_data()
{
    QTest::addColumn<const ZvMeasType *>("measType");
    QTest::addColumn<bool>("lowPass");
    QTest::addColumn<double>("set");
    QTest::addColumn<double>("expected");

    QTest::newRow("high-pass below") << ZvMeasTypes::vibroAccel() << false << 1.0 << 2.0;
    QTest::newRow("high-pass above") << ZvMeasTypes::vibroAccel() << false << 5000.0 << 4000.0;
    QTest::newRow("high-pass inside") << ZvMeasTypes::vibroAccel() << false << 25.5 << 25.5;
    QTest::newRow("low-pass below") << ZvMeasTypes::vibroVel() << true << 50.0 << 100.0;
    QTest::newRow("low-pass above") << ZvMeasTypes::vibroVel() << true << 20000.0 << 10000.0;
    QTest::newRow("HF high-pass below") << ZvMeasTypes::vibroAccelHf() << false << 500.0 << 1000.0;
    QTest::newRow("HF low-pass above") << ZvMeasTypes::vibroAccelHf() << true << 50000.0 << 40000.0;
}

void TestMeasConfig::filterClamping()
{
    QFETCH(const ZvMeasType *, measType);
    QFETCH(bool, lowPass);
    QFETCH(double, set);
    QFETCH(double, expected);

    // These are the same codes as the HF row of defaults_data, so every row's measurement type,
    // including the HF one, can be added.
    auto config = makeModuleConfig(2, 1, 0);
    // The chain has no null checks, so addGroup must accept every row's type on this module. The
    // first measurement of the new group is the one tested.
    ZvMeasConfig *meas = firstChannel(*config)->addGroup(group(measType))->measurements().first();
    ZvMeasFilterConfig *filter = lowPass ? meas->lowPass() : meas->highPass();
    filter->setFrequency(set);
    QCOMPARE(filter->frequency(), expected);
}

void TestMeasConfig::refusedSettings()
{
    auto config = makeModuleConfig(2, 0, 3);
    // On a fresh module with these codes, measurement 0 is the RMS acceleration that displayName()
    // shows as "Acceleration (RMS)".
    ZvMeasConfig *accel = firstChannel(*config)->measByNumber(0);

    // The spy watches the whole device configuration. The next three calls must emit nothing: the
    // high-pass is not switchable, a null parameter type is refused, and rms is already set.
    QSignalSpy spy(config.get(), &DeviceConfig::configChanged);
    accel->highPass()->setEnabled(false);
    accel->setParamType(nullptr);
    accel->setParamType(ZvMeasParameterTypes::rms()); // already
    QCOMPARE(spy.count(), 0);
    QVERIFY(accel->highPass()->isEnabled());

    accel->setParamType(ZvMeasParameterTypes::peak());
    QCOMPARE(accel->paramType(), ZvMeasParameterTypes::peak());
    accel->setDbEnabled(true);
    QVERIFY(accel->isDbEnabled());
    // Two real changes give exactly two signals, one for the parameter type and one for dB.
    QCOMPARE(spy.count(), 2);

    // A rotational-speed measurement has neither parameter types nor a dB scale.
    auto other = makeModuleConfig(2, 0, 3);
    ZvAcqChannelConfig *trig = firstChannel(*other);
    trig->setType(ZvAcqChannelTypes::phaseTrigger());
    ZvMeasConfig *rot = trig->measByNumber(0);
    // This spy watches the measurement itself, not the device. No setter may signal even at the
    // item level.
    QSignalSpy rotSpy(rot, &DeviceConfigItem::configChanged);
    rot->setParamType(ZvMeasParameterTypes::rms());
    rot->setDbEnabled(true);
    rot->setDbBase(1.0);
    QCOMPARE(rotSpy.count(), 0);
    QVERIFY(!rot->paramType() && !rot->highPass() && !rot->lowPass() && !rot->hasDbScale());
}

// A displacement group is added after the two existing measurements, so it gets number 2. Removing
// the group that owns measurement 0 must emit measRemoved once, with that measurement as the
// argument. Velocity then shifts from 1 to 0 and displacement from 2 to 1. The group count drops
// from 3 to 2.
void TestMeasConfig::groupRemovalRenumbers()
{
    auto config = makeModuleConfig(2, 0, 3);
    ZvAcqChannelConfig *channel = firstChannel(*config);
    channel->addGroup(group(ZvMeasTypes::vibroDisp()));
    ZvMeasConfig *accel = channel->measByNumber(0);
    ZvMeasConfig *vel = channel->measByNumber(1);
    ZvMeasConfig *disp = channel->measByNumber(2);

    QSignalSpy removed(channel, &ZvAcqChannelConfig::measRemoved);
    QSignalSpy velNumber(vel, &ZvMeasConfig::measNumberChanged);
    QSignalSpy dispNumber(disp, &ZvMeasConfig::measNumberChanged);
    QSignalSpy changed(channel, &DeviceConfigItem::configChanged);

    channel->removeGroup(accel->group());

    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.at(0).at(0).value<ZvMeasConfig *>(), accel);
    QCOMPARE(velNumber.count(), 1);
    QCOMPARE(velNumber.at(0).at(0).toInt(), 0);
    QCOMPARE(dispNumber.at(0).at(0).toInt(), 1);
    // The test only requires at least one configChanged and fixes no exact count.
    QVERIFY(changed.count() >= 1);
    QCOMPARE(channel->measCount(), 2);
    QCOMPARE(channel->measByNumber(0), vel);
    QCOMPARE(channel->groups().size(), 2);
}

// A refused addGroup returns null and emits no measAppend. An accepted duplicate acceleration
// group is numbered after the existing measurements 0 and 1.
void TestMeasConfig::addGroup()
{
    auto config = makeModuleConfig(2, 0, 3);
    ZvAcqChannelConfig *channel = firstChannel(*config);
    QSignalSpy appended(channel, &ZvAcqChannelConfig::measAppend);

    // Gap is refused on the channel's default type.
    QVERIFY(!channel->addGroup(group(ZvMeasTypes::voltGap())));
    QVERIFY(!channel->addGroup(group(ZvMeasTypes::vibroAccelHf()))); // the module has no HF
    QCOMPARE(appended.count(), 0);

    ZvMeasGroupConfig *second = channel->addGroup(group(ZvMeasTypes::vibroAccel()));
    QVERIFY(second);
    QCOMPARE(second->measurements().first()->number(), 2);
    QCOMPARE(appended.count(), 1);
    QCOMPARE(channel->measCount(), 3);
}

// Each row is loaded over a measurement whose minimum, dB base and alert condition were first
// moved away from their defaults. The expected values show which keys are read, and that absent or
// unrecognised keys fall back to defaults instead of keeping the earlier values.
void TestMeasConfig::json_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("param");
    QTest::addColumn<double>("min");
    QTest::addColumn<bool>("dbEnabled");
    QTest::addColumn<double>("dbBase");
    QTest::addColumn<QString>("alertCond");

    // In the older layout, the dB settings sit under MinValue as an object. The minimum then reads
    // as 0, because MinValue is not a number.
    QTest::newRow("older dB object under MinValue")
        << QByteArray(R"({"MinValue": {"Enabled": true, "BaseValue": 2}, "ParamType": "zv_meas_partype_pp"})")
        << "zv_meas_partype_pp" << 0.0 << true << 2.0 << "zv_spcond_dis";
    // In the current layout, MinValue is a number and dB lives under DbScale. With no ParamType
    // key, the parameter type is the rms default.
    QTest::newRow("DbScale member")
        << QByteArray(R"({"MinValue": 7, "DbScale": {"Enabled": true, "BaseValue": 3}})") << "zv_meas_partype_rms"
        << 7.0 << true << 3.0 << "zv_spcond_dis";
    // Ids must match exactly. The uppercase variant and "above" are not recognised, so rms and the
    // disabled condition apply. The earlier above() setting is not kept.
    QTest::newRow("unknown ids load defaults")
        << QByteArray(R"({"ParamType": "zv_meas_partype_RMS", "Setpoints": {"Alert": {"CondType": "above"}}})")
        << "zv_meas_partype_rms" << 0.0 << false << 0.001 << "zv_spcond_dis";
    QTest::newRow("setpoint")
        << QByteArray(R"({"Setpoints": {"Alert": {"CondType": "zv_spcond_outofband",
                         "Thresholds": {"Upper": {"Value": 9, "HystValue": 1}}}}})")
        << "zv_meas_partype_rms" << 0.0 << false << 0.001 << "zv_spcond_outofband";
}

void TestMeasConfig::json()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, param);
    QFETCH(double, min);
    QFETCH(bool, dbEnabled);
    QFETCH(double, dbBase);
    QFETCH(QString, alertCond);

    auto config = makeModuleConfig(2, 0, 3);
    ZvMeasConfig *meas = firstChannel(*config)->measByNumber(0);
    // These non-default presets are what let a row reveal whether a missing key resets the value
    // or leaves it alone.
    meas->setMinValue(50.0);
    meas->setDbBase(9.0);
    meas->alert()->setCondType(ZvSetpointConditionTypes::above());
    meas->loadConfig(QJsonDocument::fromJson(json).object());
    QCOMPARE(meas->paramType()->id(), param);
    QCOMPARE(meas->minValue(), min);
    QCOMPARE(meas->isDbEnabled(), dbEnabled);
    QCOMPARE(meas->dbBase(), dbBase);
    QCOMPARE(meas->alert()->condType()->id(), alertCond);
    // No row carries a FilterHP key, so the high-pass keeps its default of 10 in every row.
    QCOMPARE(meas->highPass()->frequency(), 10.0);
}

// The test saves measurement 1 with a non-default minimum, dB scale and danger hysteresis. It then
// loads that into a fresh configuration and saves again. An identical object proves that every
// saved key is read back.
void TestMeasConfig::roundTripKeepsMinimumAndDbScale()
{
    auto config = makeModuleConfig(2, 0, 3);
    ZvMeasConfig *meas = firstChannel(*config)->measByNumber(1);
    meas->setMinValue(1.5);
    meas->setDbEnabled(true);
    meas->setDbBase(0.05);
    meas->danger()->under()->setHysteresis(0.25);

    QJsonObject saved;
    meas->saveConfig(saved);
    QCOMPARE(saved.value("MinValue").toDouble(), 1.5);
    // Saving uses the current layout: a numeric MinValue plus a separate DbScale object. The extra
    // parentheses keep the braced initialiser's commas out of the macro arguments.
    QCOMPARE(saved.value("DbScale").toObject(), (QJsonObject{{"Enabled", true}, {"BaseValue", 0.05}}));
    QCOMPARE(saved.value("FilterHP").toObject(), (QJsonObject{{"Enabled", true}, {"Freq", 10}}));

    auto other = makeModuleConfig(2, 0, 3);
    ZvMeasConfig *copy = firstChannel(*other)->measByNumber(1);
    copy->loadConfig(saved);
    QJsonObject again;
    copy->saveConfig(again);
    QCOMPARE(again, saved);
}

void TestMeasConfig::displayName()
{
    auto config = makeModuleConfig(2, 0, 3);
    ZvMeasConfig *meas = firstChannel(*config)->measByNumber(0);
    // The default name is the type name with the parameter in parentheses. A custom name replaces
    // it entirely.
    QCOMPARE(meas->displayName(), QString("Acceleration (RMS)"));
    meas->setCustomName("Bearing");
    QCOMPARE(meas->displayName(), QString("Bearing"));
}

// The macro runs the slots under a QCoreApplication. The moc include is needed because the
// Q_OBJECT class is defined in this .cpp.
QTEST_GUILESS_MAIN(TestMeasConfig)
#include "tst_measconfig.moc"
