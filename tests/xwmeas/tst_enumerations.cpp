/*
 * Pins every enumerated family used by the ZV measurement configuration. Each family's list() must
 * give exactly the listed ids and display texts in order, and byId must match ids exactly. The
 * single-measurement group types must be shared, one per measurement type. A few families expose
 * extra properties, such as supply sign, input count or which setpoint limits are used. All
 * families are handled through the common EnumNamedValue<QString> base pointer, so one data-driven
 * slot covers them all.
 */
#include <QtTest>

#include "xwmeas/zvacqchannelphasetrigpolarity.h"
#include "xwmeas/zvacqchanneltype.h"
#include "xwmeas/zvacqsensorcontype.h"
#include "xwmeas/zvacqsensortype.h"
#include "xwmeas/zvconfigreftype.h"
#include "xwmeas/zvdoutchanneltype.h"
#include "xwmeas/zvdoutnormalopstate.h"
#include "xwmeas/zvlogicelementtype.h"
#include "xwmeas/zvmeascondtype.h"
#include "xwmeas/zvmeasgrouptypesingle.h"
#include "xwmeas/zvmeasparametertype.h"
#include "xwmeas/zvmeastype.h"
#include "xwmeas/zvsetpointconditiontype.h"

using namespace XwMeas;

using Value = const EnumNamedValue<QString> *;
using Lookup = Value (*)(const QString &);
// Both aliases are registered as metatypes so QTest can carry them in data columns and QFETCH can
// read them back.
Q_DECLARE_METATYPE(Value)
Q_DECLARE_METATYPE(Lookup)

// The ids and display texts are the on-disk format and the user's words, so
// every family is pinned here in list order.
class TestEnumerations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void families_data();
    void families();
    void lookupIsExact_data();
    void lookupIsExact();
    void groupTypes();
    void propertiesOfSmallFamilies();
};

// Copies a list of pointers to a concrete family type into base pointers, keeping the order that
// families() compares by position. The implicit conversion compiles only when T derives publicly
// from EnumNamedValue<QString>.
template <typename T>
static QList<Value> values(const QList<const T *> &list)
{
    QList<Value> result;
    for (const T *v : list)
        result.append(v);
    return result;
}

void TestEnumerations::families_data()
{
    QTest::addColumn<QList<Value>>("list");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QStringList>("texts");

    // Each row gives the family's list, then its ids and its display texts in list order, so a
    // reordered, added or renamed member fails the row.
    QTest::newRow("channel type") << values(ZvAcqChannelTypes::list())
        << QStringList{"zv_chtype_vibro_accel", "zv_chtype_radial_vibr", "zv_chtype_phase_trig"}
        << QStringList{"Vibroacceleration", "Radial vibration", "Phase trigger"};
    QTest::newRow("polarity") << values(ZvAcqChannelPhaseTrigPolarities::list())
        << QStringList{"zv_phasetrig_pol_proj", "zv_phasetrig_pol_notch"} << QStringList{"Projection", "Notch"};
    QTest::newRow("sensor type") << values(ZvAcqSensorTypes::list())
        << QStringList{"zv_sensor_type_accel", "zv_sensor_type_proximeter", "zv_sensor_type_unknown"}
        << QStringList{"Accelerometer", "Proximeter", "Unknown"};
    QTest::newRow("connection") << values(ZvAcqSensorConTypes::list())
        << QStringList{"zv_sensor_contype_icp", "zv_sensor_contype_vout_pos_sup", "zv_sensor_contype_vout_neg_sup"}
        << QStringList{"ICP", "Voltage out, positive supply", "Voltage out, negative supply"};
    QTest::newRow("measurement type") << values(ZvMeasTypes::list())
        << QStringList{"zv_meas_vibro_accel", "zv_meas_vibro_accel_hf", "zv_meas_vibro_vel", "zv_meas_vibro_disp",
                       "zv_meas_volt_gap", "zv_meas_rot_speed", "zv_meas_volt_dc", "zv_meas_unknown"}
        << QStringList{"Acceleration", "Acceleration (HF)", "Velocity", "Displacement", "Gap",
                       "Rotational speed ", "DC Voltage", "Unknown"};
    QTest::newRow("parameter type") << values(ZvMeasParameterTypes::list())
        << QStringList{"zv_meas_partype_rms", "zv_meas_partype_pp", "zv_meas_partype_peak"}
        << QStringList{"RMS", "Peak-to-peak", "Peak"};
    QTest::newRow("setpoint condition") << values(ZvSetpointConditionTypes::list())
        << QStringList{"zv_spcond_dis", "zv_spcond_above", "zv_spcond_below", "zv_spcond_outofband", "zv_spcond_inband"}
        << QStringList{"Disabled", "Above", "Below", "Out of Band", "In Band"};
    QTest::newRow("measurement condition") << values(ZvMeasCondTypes::list())
        << QStringList{"zv_meas_condtype_alert", "zv_meas_condtype_danger", "zv_meas_condtype_failure",
                       "zv_meas_condtype_change_thresh"}
        << QStringList{"Alert", "Danger", "Failure", "Change Threshold"};
    QTest::newRow("logic element") << values(ZvLogicElementTypes::list())
        << QStringList{"zv_logelem_and", "zv_logelem_or", "zv_logelem_not", "zv_logelem_meas_cond"}
        << QStringList{"AND", "OR", "NOT", "Measurement Condition"};
    QTest::newRow("relay kind") << values(ZvDoutChannelTypes::list())
        << QStringList{"zv_douttype_hp", "zv_douttype_lp"} << QStringList{"High Power Relay", "Low Power Relay"};
    QTest::newRow("normal state") << values(ZvDoutNormalOpStates::list())
        << QStringList{"zv_dout_notmstate_den", "zv_dout_notmstate_en"}
        << QStringList{"Normally De-Energized", "Normally Energized"};
    QTest::newRow("reference type") << values(ZvConfigRefTypes::list())
        << QStringList{"zv_reftype_meas", "zv_reftype_evt"} << QStringList{"", ""};
}

void TestEnumerations::families()
{
    QFETCH(QList<Value>, list);
    QFETCH(QStringList, ids);
    QFETCH(QStringList, texts);

    QStringList gotIds, gotTexts;
    // Both lists are collected first, so QCOMPARE reports the whole mismatch, including a wrong
    // length, in one message.
    for (Value v : list) {
        gotIds << v->id();
        gotTexts << v->displayName();
    }
    QCOMPARE(gotIds, ids);
    QCOMPARE(gotTexts, texts);
}

void TestEnumerations::lookupIsExact_data()
{
    QTest::addColumn<Lookup>("lookup");
    QTest::addColumn<QString>("id");
    QTest::addColumn<Value>("expected");

    // Captureless lambdas convert to the plain function pointer type Lookup, which lets rows carry
    // the lookup function as data.
    const Lookup channel = [](const QString &id) -> Value { return ZvAcqChannelTypes::byId(id); };
    const Lookup meas = [](const QString &id) -> Value { return ZvMeasTypes::byId(id); };
    const Lookup cond = [](const QString &id) -> Value { return ZvSetpointConditionTypes::byId(id); };

    QTest::newRow("exact") << channel << "zv_chtype_radial_vibr" << Value(ZvAcqChannelTypes::radialVibration());
    // Lookup is case-sensitive and does no trimming, so an upper-case id and an id with a trailing
    // blank both give nullptr.
    QTest::newRow("other case") << channel << "ZV_CHTYPE_RADIAL_VIBR" << Value(nullptr);
    QTest::newRow("trailing blank") << channel << "zv_chtype_radial_vibr " << Value(nullptr);
    // unknown() exists with id zv_chtype_unknown, as propertiesOfSmallFamilies checks, yet byId
    // does not return it, matching its absence from list().
    QTest::newRow("not selectable") << channel << "zv_chtype_unknown" << Value(nullptr);
    QTest::newRow("empty") << channel << "" << Value(nullptr);
    // A display text is not accepted as an id.
    QTest::newRow("display text is no id") << meas << "Velocity" << Value(nullptr);
    QTest::newRow("measurement") << meas << "zv_meas_volt_gap" << Value(ZvMeasTypes::voltGap());
    QTest::newRow("condition") << cond << "zv_spcond_inband" << Value(ZvSetpointConditionTypes::inBand());
}

void TestEnumerations::lookupIsExact()
{
    QFETCH(Lookup, lookup);
    QFETCH(QString, id);
    QFETCH(Value, expected);
    // Pointers are compared, so a hit must be the very instance that the family's accessor
    // returns.
    QCOMPARE(lookup(id), expected);
}

void TestEnumerations::groupTypes()
{
    // The velocity group's id is measgroup_single_ followed by the measurement id; it reuses the
    // display text Velocity and lists only that measurement type.
    const ZvMeasGroupTypeSingle *vel = ZvMeasGroupTypeSingle::forMeasType(ZvMeasTypes::vibroVel());
    QVERIFY(vel);
    QCOMPARE(vel->id(), QString("measgroup_single_zv_meas_vibro_vel"));
    QCOMPARE(vel->displayName(), QString("Velocity"));
    QCOMPARE(vel->measTypes(), QList<const ZvMeasType *>{ZvMeasTypes::vibroVel()});
    // One shared instance per measurement type.
    QCOMPARE(ZvMeasGroupTypeSingle::forMeasType(ZvMeasTypes::vibroVel()), vel);
    // Equal sizes show that list() holds one group per measurement type.
    QCOMPARE(ZvMeasGroupTypeSingle::list().size(), ZvMeasTypes::list().size());
}

void TestEnumerations::propertiesOfSmallFamilies()
{
    // ICP has supply sign +1 and the negative-supply voltage output has -1; the positive-supply
    // voltage output counts as voltage out and ICP does not.
    QCOMPARE(ZvAcqSensorConTypes::ICP()->supplySign(), 1);
    QCOMPARE(ZvAcqSensorConTypes::VOutNegSup()->supplySign(), -1);
    QVERIFY(ZvAcqSensorConTypes::VOutPosSup()->isVoltageOut());
    QVERIFY(!ZvAcqSensorConTypes::ICP()->isVoltageOut());
    // byModuleCode must map code 3 to the negative-supply output and return nullptr for 4.
    QCOMPARE(ZvAcqSensorConTypes::byModuleCode(3), ZvAcqSensorConTypes::VOutNegSup());
    QCOMPARE(ZvAcqSensorConTypes::byModuleCode(4), nullptr);

    // Above uses only the upper limit, below only the under limit, and disabled uses neither.
    QVERIFY(ZvSetpointConditionTypes::above()->usesUpper() && !ZvSetpointConditionTypes::above()->usesUnder());
    QVERIFY(!ZvSetpointConditionTypes::below()->usesUpper() && ZvSetpointConditionTypes::below()->usesUnder());
    QVERIFY(!ZvSetpointConditionTypes::disabled()->usesUpper() && !ZvSetpointConditionTypes::disabled()->usesUnder());

    // AND takes two inputs, NOT one, and a measurement condition none, so a measurement condition
    // can only be a leaf.
    QCOMPARE(ZvLogicElementTypes::andElement()->inputCount(), 2);
    QCOMPARE(ZvLogicElementTypes::notElement()->inputCount(), 1);
    QCOMPARE(ZvLogicElementTypes::measCond()->inputCount(), 0);

    // The phase-trigger channel has a phase trigger but is not an analog signal.
    QVERIFY(ZvAcqChannelTypes::phaseTrigger()->hasPhaseTrigger());
    QVERIFY(!ZvAcqChannelTypes::phaseTrigger()->isAnalogSignal());
    QCOMPARE(ZvAcqChannelTypes::unknown()->id(), QString("zv_chtype_unknown"));
    QCOMPARE(ZvAcqChannelTypes::unknown()->displayName(), QString("Unknown"));
}

QTEST_GUILESS_MAIN(TestEnumerations)
#include "tst_enumerations.moc"
