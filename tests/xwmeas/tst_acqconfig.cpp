/*
 * Checks the acquisition-channel configuration of a module config built from three integer codes
 * with the helpers in zvtestconfig.h. The cases cover how the codes decide the channel count and
 * the sampling frequency, and which defaults a new channel and its sensor take. They also cover
 * how changing the connection type, the channel type or the physical range reshapes the sensor,
 * the measurement groups and the phase trigger. The last cases check how loadConfig applies JSON,
 * including absent members, groups the channel may not have and a longer channel list.
 */
#include <QtTest>

#include "xwmeas/zvacqchannelphasetrigconfig.h"
#include "xwmeas/zvacqchannelphasetrigpolarity.h"
#include "xwmeas/zvacqchanneltype.h"
#include "xwmeas/zvacqsensorconfig.h"
#include "xwmeas/zvacqsensorcontype.h"
#include "xwmeas/zvacqsensortype.h"
#include "xwmeas/zvconfighystval.h"
#include "xwmeas/zvconfigoptionalval.h"
#include "xwmeas/zvmeasconfig.h"
#include "xwmeas/zvmeasgroupconfig.h"
#include "xwmeas/zvmeasgrouptypesingle.h"
#include "xwmeas/zvmeastype.h"
#include "zvtestconfig.h"

using namespace XwMeas;
// Lets a const sensor-connection-type pointer serve as a QTest data column and be read back with
// QFETCH.
Q_DECLARE_METATYPE(const XwMeas::ZvAcqSensorConType *)

static QStringList groupIds(const ZvAcqChannelConfig *channel)
{
    // Collects the group-type ids in channel order, so that group lists can be compared as string
    // lists.
    QStringList ids;
    for (const ZvMeasGroupConfig *group : channel->groups())
        ids << group->groupType()->id();
    return ids;
}

static const ZvMeasGroupType *group(const ZvMeasType *type)
{
    return ZvMeasGroupTypeSingle::forMeasType(type);
}

class TestAcqConfig : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void channelsFollowModuleType_data();
    void channelsFollowModuleType();
    void newChannelDefaults_data();
    void newChannelDefaults();
    void connectionChange_data();
    void connectionChange();
    void typeChangeToRadialVibration();
    void typeChangeToPhaseTrigger_data();
    void typeChangeToPhaseTrigger();
    void physicalRangeSetters_data();
    void physicalRangeSetters();
    void loadingReshapesChannel();
    void loadingDropsDisallowedGroups();
    void loadingAbsentMembersGivesDefaults();
    void loadingExtendsChannelList();
};

void TestAcqConfig::channelsFollowModuleType_data()
{
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<int>("channels");
    QTest::addColumn<double>("sampling");

    // The expected rate is computed in float and then widened, so the double being compared
    // carries float rounding of 128000 / 3 rather than the exact double quotient.
    QTest::newRow("TM-62") << QList<int>{2, 0, 3} << 4 << double(128000.0f / 3.0f);
    QTest::newRow("TM-62E") << QList<int>{2, 1, 0} << 4 << 128000.0;
    // Codes that give no channels also give a sampling frequency of 0.
    QTest::newRow("REL") << QList<int>{3, 0, 0} << 0 << 0.0;
    QTest::newRow("unknown") << QList<int>{2, 0, 1} << 0 << 0.0;
}

void TestAcqConfig::channelsFollowModuleType()
{
    QFETCH(QList<int>, codes);
    QFETCH(int, channels);
    QFETCH(double, sampling);

    ZvModuleConfig config;
    // Before any module info is set, the default sampling frequency is 128000.
    QCOMPARE(config.zvConfig()->acq()->samplingFrequency(), 128000.0);
    config.setModuleInfo(moduleTypeFor(codes[0], codes[1], codes[2], 0));
    ZvAcqConfig *acq = config.zvConfig()->acq();
    QCOMPARE(acq->channels().size(), channels);
    QCOMPARE(acq->channelCount(), channels);
    QCOMPARE(acq->samplingFrequency(), sampling);
    // Channels are numbered from 0 in list order.
    for (int i = 0; i < channels; ++i)
        QCOMPARE(acq->channel(i)->number(), i);

    // Setting the type again never duplicates or drops channels.
    config.setModuleInfo(moduleTypeFor(codes[0], codes[1], codes[2], 0));
    QCOMPARE(acq->channels().size(), channels);
}

void TestAcqConfig::newChannelDefaults_data()
{
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<const ZvAcqSensorConType *>("con");
    QTest::addColumn<double>("validMin");
    QTest::addColumn<double>("validMax");
    QTest::addColumn<bool>("checksOn");
    QTest::addColumn<double>("shortThreshold");
    QTest::addColumn<double>("openThreshold");

    // The negative-supply module mirrors the ICP values: its validity range is −24…0 instead of
    // 0…24, its thresholds are −1.5 and −21 instead of 1.5 and 21, and its short and open checks
    // start off.
    QTest::newRow("ICP module") << QList<int>{2, 0, 3} << ZvAcqSensorConTypes::ICP() << 0.0 << 24.0 << true << 1.5
                                << 21.0;
    QTest::newRow("negative-supply module") << QList<int>{4, 0, 3} << ZvAcqSensorConTypes::VOutNegSup() << -24.0
                                            << 0.0 << false << -1.5 << -21.0;
}

void TestAcqConfig::newChannelDefaults()
{
    QFETCH(QList<int>, codes);
    QFETCH(const ZvAcqSensorConType *, con);
    QFETCH(double, validMin);
    QFETCH(double, validMax);
    QFETCH(bool, checksOn);
    QFETCH(double, shortThreshold);
    QFETCH(double, openThreshold);

    auto config = makeModuleConfig(codes[0], codes[1], codes[2]);
    ZvAcqChannelConfig *channel = firstChannel(*config);
    QCOMPARE(channel->type(), ZvAcqChannelTypes::vibroAccel());
    QVERIFY(!channel->isEnabled());
    QCOMPARE(channel->displayName(), QString("Vibroacceleration 1"));
    QVERIFY(!channel->phaseTrig());

    ZvAcqSensorConfig *sensor = channel->sensor();
    QCOMPARE(sensor->sensorType(), ZvAcqSensorTypes::accel());
    QCOMPARE(sensor->conType(), con);
    QCOMPARE(sensor->scaleFactor(), 100.0);
    QCOMPARE(sensor->validMin(), validMin);
    QCOMPARE(sensor->validMax(), validMax);
    QCOMPARE(sensor->shortCheck()->isEnabled(), checksOn);
    QCOMPARE(sensor->shortCheck()->value(), shortThreshold);
    QCOMPARE(sensor->openCheck()->isEnabled(), checksOn);
    QCOMPARE(sensor->openCheck()->value(), openThreshold);
    QCOMPARE(sensor->physicalMin(), 0.0);
    // 1176.798 equals 12 × 9806.65 divided by the scale factor 100, the same product the
    // scale-factor-zero check in physicalRangeSetters uses.
    QVERIFY(qAbs(sensor->physicalMax() - 1176.798) < 1e-9);

    // A new channel gets an acceleration group and then a velocity group, and the measurement
    // numbers follow that order, so number 1 is velocity.
    QCOMPARE(groupIds(channel),
             (QStringList{"measgroup_single_zv_meas_vibro_accel", "measgroup_single_zv_meas_vibro_vel"}));
    QCOMPARE(channel->measCount(), 2);
    QCOMPARE(channel->measByNumber(1)->type(), ZvMeasTypes::vibroVel());
}

void TestAcqConfig::connectionChange_data()
{
    QTest::addColumn<const ZvAcqSensorConType *>("con");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("checksOn");
    QTest::addColumn<double>("shortThreshold");

    // An ICP module supports ICP and positive-supply voltage output only.
    QTest::newRow("positive supply") << ZvAcqSensorConTypes::VOutPosSup() << true << false << 1.5;
    // A refused type emits no configChanged and leaves ICP in place, with the checks still on.
    QTest::newRow("negative supply refused") << ZvAcqSensorConTypes::VOutNegSup() << false << true << 1.5;
    // Setting the current type again counts as no change and emits nothing.
    QTest::newRow("same") << ZvAcqSensorConTypes::ICP() << false << true << 1.5;
}

void TestAcqConfig::connectionChange()
{
    QFETCH(const ZvAcqSensorConType *, con);
    QFETCH(bool, accepted);
    QFETCH(bool, checksOn);
    QFETCH(double, shortThreshold);

    auto config = makeModuleConfig(2, 0, 3);
    ZvAcqSensorConfig *sensor = firstChannel(*config)->sensor();
    sensor->setValidMax(20.0);
    QSignalSpy spy(config.get(), &DeviceConfig::configChanged);
    sensor->setConType(con);
    // Acceptance is judged by whether configChanged fired at all, not by how many times it fired.
    QCOMPARE(spy.count() > 0, accepted);
    QCOMPARE(sensor->conType(), accepted ? con : ZvAcqSensorConTypes::ICP());
    // Going to positive supply turns the short check off but keeps its threshold of 1.5.
    QCOMPARE(sensor->shortCheck()->isEnabled(), checksOn);
    QCOMPARE(sensor->shortCheck()->value(), shortThreshold);
    QCOMPARE(sensor->validMax(), 20.0); // the range is left as it was
}

void TestAcqConfig::typeChangeToRadialVibration()
{
    auto config = makeModuleConfig(2, 0, 3);
    ZvAcqChannelConfig *channel = firstChannel(*config);
    const QList<ZvMeasConfig *> before = channel->measurements();
    QSignalSpy removed(channel, &ZvAcqChannelConfig::measRemoved);
    QSignalSpy appended(channel, &ZvAcqChannelConfig::measAppend);
    QSignalSpy typeChanged(channel, &ZvAcqChannelConfig::channelTypeChanged);

    channel->setType(ZvAcqChannelTypes::radialVibration());

    QCOMPARE(typeChanged.count(), 1);
    QCOMPARE(removed.count(), 2);
    // Measurements are removed from the last one to the first, so before.at(1) goes first.
    QCOMPARE(removed.at(0).at(0).value<ZvMeasConfig *>(), before.at(1)); // from the last group
    QCOMPARE(removed.at(1).at(0).value<ZvMeasConfig *>(), before.at(0));
    QCOMPARE(appended.count(), 2);
    QCOMPARE(groupIds(channel),
             (QStringList{"measgroup_single_zv_meas_vibro_disp", "measgroup_single_zv_meas_volt_gap"}));
    QCOMPARE(channel->measByNumber(0)->type(), ZvMeasTypes::vibroDisp());
    QCOMPARE(channel->measByNumber(1)->type(), ZvMeasTypes::voltGap());

    ZvAcqSensorConfig *sensor = channel->sensor();
    QCOMPARE(sensor->sensorType(), ZvAcqSensorTypes::proximeter());
    QCOMPARE(sensor->conType(), ZvAcqSensorConTypes::VOutPosSup());
    // The proximeter defaults replace the accelerometer values. 0.874841 equals (16.72 − 2.95) / 2
    // / 7.87, rounded.
    QCOMPARE(sensor->scaleFactor(), 7.87);
    QCOMPARE(sensor->validMin(), 2.95);
    QCOMPARE(sensor->validMax(), 16.72);
    QVERIFY(qAbs(sensor->physicalMax() - 0.874841) < 1e-6);
    QVERIFY(!sensor->shortCheck()->isEnabled());

    // Same type again: nothing happens.
    channel->setType(ZvAcqChannelTypes::radialVibration());
    QCOMPARE(typeChanged.count(), 1);
}

void TestAcqConfig::typeChangeToPhaseTrigger_data()
{
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<double>("threshold");

    QTest::newRow("ICP module") << QList<int>{2, 0, 3} << 12.0;
    // On the negative-supply module the default trigger threshold is the negative of the ICP
    // module's 12.
    QTest::newRow("negative-supply module") << QList<int>{4, 1, 0} << -12.0;
}

void TestAcqConfig::typeChangeToPhaseTrigger()
{
    QFETCH(QList<int>, codes);
    QFETCH(double, threshold);

    auto config = makeModuleConfig(codes[0], codes[1], codes[2]);
    ZvAcqChannelConfig *channel = firstChannel(*config);
    channel->setType(ZvAcqChannelTypes::phaseTrigger());

    ZvAcqChannelPhaseTrigConfig *trig = channel->phaseTrig();
    QVERIFY(trig);
    QCOMPARE(trig->threshold()->value(), threshold);
    QCOMPARE(trig->threshold()->hysteresis(), 1.0);
    QCOMPARE(trig->eventsPerRev(), 1);
    // A new phase trigger has hysteresis 1, one event per revolution and projection polarity, and
    // its channel keeps only a rotation-speed group.
    QCOMPARE(trig->polarity(), ZvAcqChannelPhaseTrigPolarities::projection());
    QCOMPARE(groupIds(channel), QStringList{"measgroup_single_zv_meas_rot_speed"});
    QCOMPARE(channel->measCount(), 1);
    QCOMPARE(channel->sensor()->sensorType(), ZvAcqSensorTypes::proximeter());

    // The QPointer turns null when the trigger object is deleted, which shows when the deletion
    // happens.
    QPointer<ZvAcqChannelPhaseTrigConfig> watch(trig);
    channel->setType(ZvAcqChannelTypes::vibroAccel());
    QVERIFY(!channel->phaseTrig());
    QVERIFY(watch); // deleted later, not at once
    // Delivering posted DeferredDelete events runs the pending deleteLater, after which the
    // QPointer is null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!watch);
}

void TestAcqConfig::physicalRangeSetters_data()
{
    QTest::addColumn<double>("physMax");
    QTest::addColumn<double>("scale");

    // With physMax 500 the expected scale is 24 / 1000 × 9806.65 ≈ 235.36, and 12 × 9806.65 /
    // 235.36 gives 500 back.
    QTest::newRow("500 m/s²") << 500.0 << 24.0 / 1000.0 * 9806.65;
    // A physical maximum of 0 leaves the scale factor at its default of 100 instead of dividing by
    // zero.
    QTest::newRow("zero keeps the scale factor") << 0.0 << 100.0;
}

void TestAcqConfig::physicalRangeSetters()
{
    QFETCH(double, physMax);
    QFETCH(double, scale);

    auto config = makeModuleConfig(2, 0, 3);
    ZvAcqSensorConfig *sensor = firstChannel(*config)->sensor();
    QSignalSpy spy(sensor, &DeviceConfigItem::configChanged);
    sensor->setPhysicalMax(physMax);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(sensor->physicalMax(), physMax);
    // Checked before the fuzzy compare, so that an infinite scale factor from a division by zero
    // fails plainly.
    QVERIFY(qIsFinite(sensor->scaleFactor()));
    QVERIFY(xwFuzzyEqual(sensor->scaleFactor(), scale));
    QCOMPARE(sensor->offset(), 0.0);

    // Scale factor 0 counts as 1 for the physical range.
    sensor->setScaleFactor(0.0);
    QVERIFY(qAbs(sensor->physicalMax() - 12.0 * 9806.65) < 1e-6);
}

void TestAcqConfig::loadingReshapesChannel()
{
    auto config = makeModuleConfig(2, 0, 3);
    ZvAcqChannelConfig *channel = firstChannel(*config);
    QSignalSpy typeChanged(channel, &ZvAcqChannelConfig::channelTypeChanged);

    // A phase-trigger channel whose sensor type says accelerometer, with scale factor 8, two
    // events per revolution and notch polarity; it has no "Threshold" and no "MeasGroups".
    const QJsonObject json{{"Type", "zv_chtype_phase_trig"},
                           {"Enabled", true},
                           {"Sensor", QJsonObject{{"Type", "zv_sensor_type_accel"},
                                                  {"ConvCoefs", QJsonObject{{"ScaleFactor", 8.0}}}}},
                           {"PhaseTrigCfg", QJsonObject{{"EventsPerRev", 2}, {"Polarity", "zv_phasetrig_pol_notch"}}}};
    channel->loadConfig(json);

    // Loading a different type emits channelTypeChanged once, as setType would.
    QCOMPARE(typeChanged.count(), 1);
    QCOMPARE(channel->type(), ZvAcqChannelTypes::phaseTrigger());
    QCOMPARE(channel->sensor()->sensorType(), ZvAcqSensorTypes::proximeter()); // "Type" of the sensor is not read
    QCOMPARE(channel->sensor()->scaleFactor(), 8.0);
    QCOMPARE(channel->phaseTrig()->eventsPerRev(), 2);
    QCOMPARE(channel->phaseTrig()->polarity(), ZvAcqChannelPhaseTrigPolarities::notch());
    // An absent "Threshold" object loads the hysteresis-value defaults.
    QCOMPARE(channel->phaseTrig()->threshold()->value(), 0.0);
    QVERIFY(channel->groups().isEmpty()); // no "MeasGroups", no groups
    QCOMPARE(channel->measCount(), 0);
}

void TestAcqConfig::loadingDropsDisallowedGroups()
{
    auto config = makeModuleConfig(2, 0, 3);
    ZvAcqChannelConfig *channel = firstChannel(*config);
    // Only the two lower-case velocity groups are expected to survive. The gap group belongs to
    // radial vibration, the HF group is not on this module, and the upper-case id does not match
    // because ids are compared by case.
    const QJsonArray groups{
        QJsonObject{{"Type", "measgroup_single_zv_meas_volt_gap"}},      // radial vibration only
        QJsonObject{{"Type", "measgroup_single_zv_meas_vibro_accel_hf"}}, // the module has no HF
        QJsonObject{{"Type", "measgroup_single_zv_meas_vibro_vel"},
                    {"MeasList", QJsonArray{QJsonObject{{"Type", "zv_meas_vibro_vel"}, {"MaxValue", 50}}}}},
        QJsonObject{{"Type", "MEASGROUP_SINGLE_ZV_MEAS_VIBRO_VEL"}},
        QJsonObject{{"Type", "measgroup_single_zv_meas_vibro_vel"}},
    };
    channel->loadConfig(QJsonObject{{"MeasGroups", groups}});
    QCOMPARE(groupIds(channel),
             (QStringList{"measgroup_single_zv_meas_vibro_vel", "measgroup_single_zv_meas_vibro_vel"}));
    // The first kept group takes MaxValue 50 from its MeasList; the second has no list and gets
    // the default of 25.
    QCOMPARE(channel->measByNumber(0)->maxValue(), 50.0);
    QCOMPARE(channel->measByNumber(1)->maxValue(), 25.0);
}

void TestAcqConfig::loadingAbsentMembersGivesDefaults()
{
    auto config = makeModuleConfig(2, 0, 3);
    ZvAcqChannelConfig *channel = firstChannel(*config);
    channel->setEnabled(true);
    channel->setCustomName("Pump");
    channel->sensor()->setScaleFactor(50.0);
    channel->sensor()->shortCheck()->setValue(3.0);

    // With no "Zv" object, the channel's hand-set values stay as they were.
    config->loadConfig(QJsonObject{{"DevTypeName", "ZV"}});
    // "Channels" is absent: channels keep their values.
    QCOMPARE(channel->customName(), QString("Pump"));

    // An empty object for channel 0 resets every member it lacks: the channel is off, its custom
    // name is empty, and the sensor returns to scale 100, short threshold 1.5 and ICP.
    config->loadConfig(QJsonObject{{"DevTypeName", "ZV"},
                                   {"Zv", QJsonObject{{"Acq", QJsonObject{{"Channels", QJsonArray{QJsonObject()}}}}}}});
    QVERIFY(!channel->isEnabled());
    QCOMPARE(channel->customName(), QString());
    QCOMPARE(channel->sensor()->scaleFactor(), 100.0);
    QCOMPARE(channel->sensor()->shortCheck()->value(), 1.5);
    QCOMPARE(channel->sensor()->conType(), ZvAcqSensorConTypes::ICP());
}

void TestAcqConfig::loadingExtendsChannelList()
{
    auto config = makeModuleConfig(2, 0, 3);
    QJsonArray channels;
    // The module starts with four channels, but six entries grow the list to six. The added
    // channels are numbered on, and each radial type gives a proximeter sensor.
    for (int i = 0; i < 6; ++i)
        channels.append(QJsonObject{{"CustomName", QString("ch%1").arg(i)}, {"Type", "zv_chtype_radial_vibr"}});
    config->loadConfig(
        QJsonObject{{"DevTypeName", "ZV"}, {"Zv", QJsonObject{{"Acq", QJsonObject{{"Channels", channels}}}}}});
    ZvAcqConfig *acq = config->zvConfig()->acq();
    QCOMPARE(acq->channels().size(), 6);
    QCOMPARE(acq->channel(5)->number(), 5);
    QCOMPARE(acq->channel(5)->customName(), QString("ch5"));
    QCOMPARE(acq->channel(5)->sensor()->sensorType(), ZvAcqSensorTypes::proximeter());
}

// No widgets are used, so a GUI-less QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestAcqConfig)
#include "tst_acqconfig.moc"
