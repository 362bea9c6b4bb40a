/*
 * Checks ModuleConfigDiff::compare between two module configurations. Each data row clones a fixed
 * TM-62 base, applies one Change to the clone and expects exactly one difference: its location
 * path, field, old and new text, and unit. Further tests cover the joined display text and
 * configurations that must not differ, both as clones and after a JSON round trip. They also cover
 * a module-type mismatch and a measurement reference that follows renumbering.
 */
#include <QtTest>

#include <functional>
#include <memory>

#include "confdiff/moduleconfigdiff.h"
#include "tests/modlink/zvconfigimagefixture.h"
#include "xwmeas/zvacqchannelconfig.h"
#include "xwmeas/zvacqchannelphasetrigconfig.h"
#include "xwmeas/zvacqchanneltype.h"
#include "xwmeas/zvacqconfig.h"
#include "xwmeas/zvacqsensorconfig.h"
#include "xwmeas/zvconfig.h"
#include "xwmeas/zvconfighystval.h"
#include "xwmeas/zvconfigoptionalval.h"
#include "xwmeas/zvconfigrefevent.h"
#include "xwmeas/zvdinchannelconfig.h"
#include "xwmeas/zvdinconfig.h"
#include "xwmeas/zvdoutchannelconfig.h"
#include "xwmeas/zvdoutconfig.h"
#include "xwmeas/zveventconfig.h"
#include "xwmeas/zveventsconfig.h"
#include "xwmeas/zvlogicelementconfig.h"
#include "xwmeas/zvlogicelementconfigmeascond.h"
#include "xwmeas/zvlogicelementtype.h"
#include "xwmeas/zvlogicscheme.h"
#include "xwmeas/zvmeascondtype.h"
#include "xwmeas/zvmeasconfig.h"
#include "xwmeas/zvmeasfilterconfig.h"
#include "xwmeas/zvmeasgrouptypesingle.h"
#include "xwmeas/zvmeasparametertype.h"
#include "xwmeas/zvmeastype.h"
#include "xwmeas/zvmoduleconfig.h"
#include "xwmeas/zvmoduletypes.h"
#include "xwmeas/zvsetpointconditiontype.h"
#include "xwmeas/zvsetpointconfig.h"

using namespace XwMeas;
using Change = std::function<void(ZvConfig *)>;
// Registers the std::function type so that QTest can hold it in a data column and QFETCH can read
// it back.
Q_DECLARE_METATYPE(Change)

namespace {

// n is zero-based, while the labels count from one: channel(zv, 1) is reported as "Channel 2".
ZvAcqChannelConfig *channel(ZvConfig *zv, int n)
{
    return zv->acq()->channel(n);
}

// n is the measurement's number within the channel. In base(), 0 is acceleration and 1 is
// velocity, as the expected labels show.
ZvMeasConfig *meas(ZvConfig *zv, int ch, int n)
{
    return channel(zv, ch)->measByNumber(n);
}

// Takes the first low-power relay and assumes the module has at least one.
ZvDoutChannelConfig *relay(ZvConfig *zv)
{
    return zv->dout()->lowPower().first();
}

ZvLogicElementConfig *baseInput(ZvConfig *zv, int k)
{
    // Input k of the base element of event index 0's scheme. In base() that base element is the
    // AND gate, so k is 0 or 1.
    return zv->events()->event(0)->scheme()->baseElement()->input(k);
}

// A TM-62 with something set in every kind of item: channel 2 enabled
// (acceleration and velocity), channel 4 a phase trigger, event 1 with
// AND(Alert of channel 1's acceleration, Danger of its velocity), event 2
// "Trip" with an empty scheme, low-power relay 1 switched by event 1 and
// reset by event 2, input 1 enabled.
std::unique_ptr<ZvModuleConfig> base()
{
    auto config = ZvImageFixture::bound(ZvImageFixture::tm62());
    ZvConfig *zv = config->zvConfig();
    channel(zv, 1)->setEnabled(true);
    // The condition type and the 7.1 upper level give the "setpoint" row its old value of "7.1".
    meas(zv, 1, 1)->alert()->setCondType(ZvSetpointConditionTypes::above());
    meas(zv, 1, 1)->alert()->upper()->setValue(7.1);
    // Makes channel index 3 a phase trigger, so the "Phase trigger" row has a section to change.
    channel(zv, 3)->setType(ZvAcqChannelTypes::phaseTrigger());
    ZvLogicScheme *scheme = zv->events()->addEvent()->scheme();
    ZvLogicElementConfig *andElement = scheme->insertAtBase(ZvLogicElementTypes::andElement());
    // Per the expected texts, this input reads "Alert: Channel 1 › Acceleration" and the next
    // reads "Danger: Channel 1 › Velocity".
    ZvImageFixture::cond(scheme->insertAtInput(andElement, 0, ZvLogicElementTypes::measCond()),
                         ZvMeasCondTypes::alert(), 0, 0, ZvMeasTypes::vibroAccel());
    ZvImageFixture::cond(scheme->insertAtInput(andElement, 1, ZvLogicElementTypes::measCond()),
                         ZvMeasCondTypes::danger(), 0, 1, ZvMeasTypes::vibroVel());
    // The custom name is why event 2 is labelled "Event 2: Trip" while event 1 is plain "Event 1".
    zv->events()->addEvent()->setCustomName(QStringLiteral("Trip"));
    ZvDoutChannelConfig *out = relay(zv);
    out->setEnabled(true);
    // The control event is made valid without setting its number, and the rows expect it to read
    // "Event 1". The reset event is set to number 1, which reads "Event 2: Trip".
    out->controlEvent()->setValid(true);
    out->resetEvent()->setValid(true);
    out->resetEvent()->setEventNum(1);
    zv->din()->channel(0)->setEnabled(true);
    return config;
}

// a stays the unchanged base and b gets the change, so each difference's a is the old value and b
// the new one.
ConfDifferences differencesAfter(const Change &change)
{
    const std::unique_ptr<ZvModuleConfig> a = base();
    // clone() returns a pointer that the unique_ptr takes ownership of.
    const std::unique_ptr<ZvModuleConfig> b(a->clone());
    change(b->zvConfig());
    return ModuleConfigDiff::compare(*a, *b);
}

} // namespace

// Each single change of a module configuration is one difference, named in
// the editors' words with both values and the unit.
class TestModuleConfigDiff : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every row describes one edit of the base and the single difference it must give. An empty a
    // or b means the item or value is absent on that side, and an empty unit means the field has
    // none.
    void singleChange_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QStringList>("where");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("unit");

        // Channel 1 is disabled in the base, so turning it on reads "off" to "on".
        QTest::newRow("channel enabled") << Change([](ZvConfig *zv) { channel(zv, 0)->setEnabled(true); })
                                         << QStringList{"Channel 1"} << "enabled" << "off" << "on" << "";
        // The base gives channel 2 no custom name, so the old name is empty.
        QTest::newRow("channel name") << Change([](ZvConfig *zv) { channel(zv, 1)->setCustomName("Pump"); })
                                      << QStringList{"Channel 2"} << "name" << "" << "Pump" << "";
        QTest::newRow("sensor scale factor")
            << Change([](ZvConfig *zv) { channel(zv, 1)->sensor()->setScaleFactor(101.5); })
            << QStringList{"Channel 2", "Sensor"} << "scale factor" << "100" << "101.5" << "mV/g";
        QTest::newRow("sensor short check")
            << Change([](ZvConfig *zv) { channel(zv, 1)->sensor()->shortCheck()->setValue(2); })
            << QStringList{"Channel 2", "Sensor"} << "short-circuit threshold" << "1.5" << "2" << "V";
        QTest::newRow("phase trigger")
            << Change([](ZvConfig *zv) { channel(zv, 3)->phaseTrig()->setEventsPerRev(2); })
            << QStringList{"Channel 4", "Phase trigger"} << "events per revolution" << "1" << "2" << "";
        QTest::newRow("measurement limit") << Change([](ZvConfig *zv) { meas(zv, 1, 1)->setMaxValue(30); })
                                           << QStringList{"Channel 2", "Velocity"} << "maximum" << "25" << "30"
                                           << "mm/s";
        QTest::newRow("measurement parameter")
            << Change([](ZvConfig *zv) { meas(zv, 1, 0)->setParamType(ZvMeasParameterTypes::pp()); })
            << QStringList{"Channel 2", "Acceleration"} << "parameter" << "RMS" << "Peak-to-peak" << "";
        QTest::newRow("filter") << Change([](ZvConfig *zv) { meas(zv, 1, 0)->highPass()->setFrequency(20); })
                                << QStringList{"Channel 2", "Acceleration", "High-pass filter"} << "frequency"
                                << "10" << "20" << "Hz";
        QTest::newRow("setpoint") << Change([](ZvConfig *zv) { meas(zv, 1, 1)->alert()->upper()->setValue(7.5); })
                                  << QStringList{"Channel 2", "Velocity", "Alert setpoint"} << "upper level"
                                  << "7.1" << "7.5" << "mm/s";
        // A measurement that only b has gives an empty a. The removal row below is the reverse,
        // with an empty b.
        QTest::newRow("added measurement") << Change([](ZvConfig *zv) {
            channel(zv, 1)->addGroup(ZvMeasGroupTypeSingle::forMeasType(ZvMeasTypes::vibroDisp()));
        }) << QStringList{"Channel 2"} << "measurement" << "" << "Displacement" << "";
        QTest::newRow("removed measurement") << Change([](ZvConfig *zv) { channel(zv, 1)->removeGroup(1); })
                                             << QStringList{"Channel 2"} << "measurement" << "Velocity" << ""
                                             << "";
        QTest::newRow("event enabled") << Change([](ZvConfig *zv) { zv->events()->event(1)->setEnabled(false); })
                                       << QStringList{"Event 2: Trip"} << "enabled" << "on" << "off" << "";
        QTest::newRow("event name") << Change([](ZvConfig *zv) { zv->events()->event(0)->setCustomName("Stop"); })
                                    << QStringList{"Event 1"} << "name" << "" << "Stop" << "";
        QTest::newRow("scheme condition") << Change([](ZvConfig *zv) {
            qobject_cast<ZvLogicElementConfigMeasCond *>(baseInput(zv, 0))->setCondType(ZvMeasCondTypes::danger());
        }) << QStringList{"Event 1", "Logic scheme", "AND, input 1"} << "condition" << "Alert" << "Danger" << "";
        QTest::newRow("scheme element removed") << Change([](ZvConfig *zv) {
            zv->events()->event(0)->scheme()->removeElement(baseInput(zv, 1));
        }) << QStringList{"Event 1", "Logic scheme", "AND, input 2"} << "element"
                                                << "Danger: Channel 1 \u203a Velocity" << "" << "";
        // The empty scheme of event 2 gains a new condition, which by default reads as an Alert on
        // channel 1's acceleration.
        QTest::newRow("scheme element added") << Change([](ZvConfig *zv) {
            zv->events()->event(1)->scheme()->insertAtBase(ZvLogicElementTypes::measCond());
        }) << QStringList{"Event 2: Trip", "Logic scheme"} << "base element" << ""
                                              << "Alert: Channel 1 \u203a Acceleration" << "";
        // Wrapping the AND in a NOT is reported once, as a change of the whole base-element
        // formula, and not per element.
        QTest::newRow("scheme gate inserted") << Change([](ZvConfig *zv) {
            zv->events()->event(0)->scheme()->insertAtBase(ZvLogicElementTypes::notElement());
        }) << QStringList{"Event 1", "Logic scheme"} << "base element"
                                              << "AND(Alert: Channel 1 \u203a Acceleration, Danger: Channel 1 \u203a Velocity)"
                                              << "NOT(AND(Alert: Channel 1 \u203a Acceleration, Danger: Channel 1 \u203a Velocity))"
                                              << "";
        QTest::newRow("relay delay") << Change([](ZvConfig *zv) { relay(zv)->setDelay(2500); })
                                     << QStringList{"Low Power Relay 1"} << "delay" << "1000" << "2500" << "ms";
        QTest::newRow("relay initial state") << Change([](ZvConfig *zv) { relay(zv)->setInitialState(true); })
                                             << QStringList{"Low Power Relay 1"} << "initial state" << "Normal"
                                             << "Alarm" << "";
        // Event number 1 is the second event, so the control event goes from "Event 1" to "Event
        // 2: Trip".
        QTest::newRow("relay control event") << Change([](ZvConfig *zv) { relay(zv)->controlEvent()->setEventNum(1); })
                                             << QStringList{"Low Power Relay 1"} << "control event" << "Event 1"
                                             << "Event 2: Trip" << "";
        QTest::newRow("removed relay binding") << Change([](ZvConfig *zv) { relay(zv)->resetEvent()->setValid(false); })
                                               << QStringList{"Low Power Relay 1"} << "reset event"
                                               << "Event 2: Trip" << "" << "";
        QTest::newRow("input name") << Change([](ZvConfig *zv) { zv->din()->channel(0)->setCustomName("Door"); })
                                    << QStringList{"DIN 1"} << "name" << "" << "Door" << "";
        // A new event sits at the top level, so its location path is empty. Its default label is
        // "Event 3".
        QTest::newRow("added event") << Change([](ZvConfig *zv) { zv->events()->addEvent(); }) << QStringList{}
                                     << "event" << "" << "Event 3" << "";
    }

    void singleChange()
    {
        QFETCH(Change, change);
        QFETCH(QStringList, where);
        QFETCH(QString, field);
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, unit);
        const ConfDifferences differences = differencesAfter(change);
        // Exactly one difference for every row, so any unrelated difference caused by the edit
        // fails the test.
        QCOMPARE(differences.size(), 1);
        QCOMPARE(differences.first().where, where);
        QCOMPARE(differences.first().field, field);
        QCOMPARE(differences.first().a, a);
        QCOMPARE(differences.first().b, b);
        QCOMPARE(differences.first().unit, unit);
    }

    void displayText()
    {
        const ConfDifferences differences =
            differencesAfter([](ZvConfig *zv) { meas(zv, 1, 1)->alert()->upper()->setValue(7.5); });
        // The path and field are joined with "›", followed by ": old → new" and the unit when
        // there is one.
        QCOMPARE(differences.value(0).displayText(),
                 QStringLiteral("Channel 2 \u203a Velocity \u203a Alert setpoint \u203a upper level: 7.1 \u2192 7.5 mm/s"));
        const ConfDifferences removed = differencesAfter([](ZvConfig *zv) { channel(zv, 1)->removeGroup(1); });
        // An absent value is shown as an em dash.
        QCOMPARE(removed.value(0).displayText(), QStringLiteral("Channel 2 \u203a measurement: Velocity \u2192 \u2014"));
    }

    void identicalConfigurationsDoNotDiffer_data()
    {
        QTest::addColumn<int>("fixture");
        QTest::newRow("small") << 0;
        QTest::newRow("full") << 1;
    }

    void identicalConfigurationsDoNotDiffer()
    {
        QFETCH(int, fixture);
        const std::unique_ptr<ZvModuleConfig> a =
            fixture == 0 ? base() : ZvImageFixture::full(ZvImageFixture::tm62());
        const std::unique_ptr<ZvModuleConfig> b(a->clone());
        QCOMPARE(ModuleConfigDiff::compare(*a, *b), ConfDifferences());
        // Also once through the file form.
        ZvModuleConfig reloaded;
        // The module info is copied before the JSON is loaded, so only the JSON form of the
        // configuration differs from a.
        reloaded.setModuleInfo(a->moduleInfo());
        reloaded.loadConfig(a->toJson());
        QCOMPARE(ModuleConfigDiff::compare(*a, reloaded), ConfDifferences());
    }

    void differentModuleTypesDifferInTheTypeAlone()
    {
        const std::unique_ptr<ZvModuleConfig> a = base();
        // The mismatch must give one difference with an empty path whose values are the two
        // modification names, with no item-by-item differences.
        const std::unique_ptr<ZvModuleConfig> b = ZvImageFixture::bound(moduleTypeFor(3, 0, 0, 0));
        const ConfDifferences differences = ModuleConfigDiff::compare(*a, *b);
        QCOMPARE(differences.size(), 1);
        QCOMPARE(differences.first().field, QStringLiteral("module type"));
        QCOMPARE(differences.first().a, a->moduleInfo()->modificationName());
        QCOMPARE(differences.first().b, b->moduleInfo()->modificationName());
        QVERIFY(differences.first().where.isEmpty());
    }

    // A reference follows its measurement: removing an earlier group
    // renumbers the rest, yet the scheme still means the same.
    void renumberedReferenceIsTheSame()
    {
        const std::unique_ptr<ZvModuleConfig> a = base();
        const std::unique_ptr<ZvModuleConfig> b(a->clone());
        ZvConfig *zv = b->zvConfig();
        // Removing group 0 removes the acceleration, and the velocity moves from number 1 to
        // number 0.
        channel(zv, 0)->removeGroup(0);
        auto *cond = qobject_cast<ZvLogicElementConfigMeasCond *>(baseInput(zv, 1));
        // Pointing input 2's condition at the new number 0 keeps it on the velocity, so that input
        // is not reported.
        cond->measRef()->setMeasNum(0);
        const ConfDifferences differences = ModuleConfigDiff::compare(*a, *b);
        // The acceleration is gone (and so is the scheme's condition on it,
        // whose reference now points at nothing there).
        QCOMPARE(differences.size(), 2);
        QCOMPARE(differences.at(0).field, QStringLiteral("measurement"));
        // The second difference belongs to input 1, whose condition refers to the removed
        // acceleration.
        QCOMPARE(differences.at(1).where.last(), QStringLiteral("AND, input 1"));
        QCOMPARE(differences.at(1).field, QStringLiteral("measurement"));
    }
};

// Runs the test object with no GUI application.
QTEST_GUILESS_MAIN(TestModuleConfigDiff)
#include "tst_moduleconfigdiff.moc"
