/*
 * Tests the configuration check on the fixture plant. Each data row names one change that
 * breakPlant applies; check() must then find either nothing or exactly one problem, whose kind,
 * severity, instance, module name, place path and editor target are compared, along with the same
 * fields in the problem's JSON. Further tests break several things at once to fix the order of
 * problems and their targets, walk a very deep logic scheme, and check a null document and an
 * empty one.
 */
#include <QJsonArray>
#include <QtTest>

#include "confcheck/configchecker.h"
#include "confcheckfixture.h"
#include "modlink/zvdevicerefipaddr.h"
#include "xwmeas/zvacqsensorconfig.h"
#include "xwmeas/zvconfighystval.h"
#include "xwmeas/zvmeasconfig.h"
#include "xwmeas/zvmeasfilterconfig.h"
#include "xwmeas/zvsetpointconditiontype.h"
#include "xwmeas/zvsetpointconfig.h"

using namespace ConfCheckFixture;
using namespace XwMeas;

namespace {

// Channel 2 (index 1), measurement number 1: the item the table names "Channel 2", "Velocity".
ZvMeasConfig *velocity(HLConfig &doc)
{
    return zv(doc, QStringLiteral("Device1"))->acq()->channel(1)->measByNumber(1);
}

// Null when the controller refused the reference.
HLConfigDevice *addDevice(HLConfig &doc, const DeviceRef &ref)
{
    XwError err;
    HLConfigDevice *device = doc.devicesCtl()->addDevice(ref, err);
    return err.isSuccess() ? device : nullptr;
}

// Breaks the fixture's plant in one way; false when that could not be done.
bool breakPlant(HLConfig &doc, const QString &how)
{
    // Both conditions are fetched before any change, so branches that remove or re-point them
    // still hold valid pointers.
    ZvLogicElementConfigMeasCond *local = condition(doc, 0);
    ZvLogicElementConfigMeasCond *remote = condition(doc, 1);
    if (how == QLatin1String("none")) {
    } else if (how == QLatin1String("no such measurement")) {
        // Measurement 9 on index 1 appears in the place as "2/10": channel and measurement are
        // shown counting from one.
        local->measRef()->setMeasNum(9);
    } else if (how == QLatin1String("no such channel")) {
        // Channel index 7 shows as "8/2".
        local->measRef()->setChannel(7);
    } else if (how == QLatin1String("condition not set")) {
        local->measRef()->setValid(false);
    } else if (how == QLatin1String("other measurement type")) {
        // A displacement type where the channel's measurement is velocity gives
        // reference-kind-mismatch.
        local->measRef()->setMeasType(ZvMeasTypes::vibroDisp());
    } else if (how == QLatin1String("unknown type matches by number")) {
        // An unknown type is matched by number alone and gives no problem.
        local->measRef()->setMeasType(ZvMeasTypes::unknown());
    } else if (how == QLatin1String("channel disabled")) {
        // Turning off the channel the remote condition reads gives a warning on Device1's
        // condition, not on Device2.
        zv(doc, QStringLiteral("Device2"))->acq()->channel(0)->setEnabled(false);
    } else if (how == QLatin1String("module disabled")) {
        doc.devicesCtl()->findByInstanceText(QStringLiteral("Device2"))->setEnabled(false);
    } else if (how == QLatin1String("missing module")) {
        // Device9 does not exist: an error for the condition that names it.
        remote->measRef()->setDeviceId(QStringLiteral("Device9"));
    } else if (how == QLatin1String("own module named")) {
        // Naming its own module explicitly is as good as leaving the id empty: no problem.
        local->measRef()->setDeviceId(QStringLiteral("Device1"));
    } else if (how == QLatin1String("filters crossed")) {
        // High-pass and low-pass at the same 1500 count as crossed.
        velocity(doc)->highPass()->setFrequency(1500);
        velocity(doc)->lowPass()->setFrequency(1500);
    } else if (how == QLatin1String("range reversed")) {
        // A minimum of 30 above the maximum; targetsNameTheItem shows it targets the Minimum
        // field.
        velocity(doc)->setMinValue(30);
    } else if (how == QLatin1String("range reversed, channel off")) {
        // The same reversal on Device2's second channel, which is off, is not reported.
        zv(doc, QStringLiteral("Device2"))->acq()->channel(1)->measByNumber(1)->setMinValue(30);
    } else if (how == QLatin1String("sensor range reversed")) {
        ZvAcqSensorConfig *sensor = zv(doc, QStringLiteral("Device1"))->acq()->channel(1)->sensor();
        // Valid minimum one above valid maximum.
        sensor->setValidMin(sensor->validMax() + 1);
    } else if (how == QLatin1String("band reversed")) {
        ZvSetpointConfig *alert = velocity(doc)->alert();
        // In-band with the lower level 10 above the upper 5.
        alert->setCondType(ZvSetpointConditionTypes::inBand());
        alert->under()->setValue(10);
        alert->upper()->setValue(5);
    } else if (how == QLatin1String("danger band equal")) {
        ZvSetpointConfig *danger = velocity(doc)->danger();
        // Out-of-band with both levels at 5: equal levels are reported too.
        danger->setCondType(ZvSetpointConditionTypes::outOfBand());
        danger->under()->setValue(5);
        danger->upper()->setValue(5);
    } else if (how == QLatin1String("above only, levels reversed")) {
        ZvSetpointConfig *alert = velocity(doc)->alert();
        // Above a level uses one level only, so reversed levels do not matter.
        alert->setCondType(ZvSetpointConditionTypes::above());
        alert->under()->setValue(10);
        alert->upper()->setValue(5);
    } else if (how == QLatin1String("open input")) {
        // Removing the remote condition leaves the OR's input 1 open.
        trip(doc)->scheme()->removeElement(remote);
    } else if (how == QLatin1String("empty event")) {
        // A new event with no scheme, on Device2: a warning there, at "Event 1".
        zv(doc, QStringLiteral("Device2"))->events()->addEvent();
    } else if (how == QLatin1String("empty event, disabled")) {
        zv(doc, QStringLiteral("Device2"))->events()->addEvent()->setEnabled(false);
    } else if (how == QLatin1String("relay on disabled event")) {
        // The relay stays on while its control event is off: a warning.
        trip(doc)->setEnabled(false);
    } else if (how == QLatin1String("relay on missing event")) {
        // Event number 5 does not exist on Device1.
        relay(doc)->controlEvent()->setEventNum(5);
    } else if (how == QLatin1String("relay reset in missing module")) {
        // Device7 is not in the document.
        relay(doc)->resetEvent()->setDeviceId(QStringLiteral("Device7"));
        relay(doc)->resetEvent()->setValid(true);
    } else if (how == QLatin1String("disabled relay on missing event")) {
        // The second relay is as new, hence off, so its reference to a missing event is not
        // reported.
        ZvDoutChannelConfig *second = zv(doc, QStringLiteral("Device1"))->dout()->lowPower().at(1);
        second->controlEvent()->setEventNum(5);
        second->controlEvent()->setValid(true);
    } else if (how == QLatin1String("same network name")) {
        // Names differing only in letter case count as the same; the problem is given to the later
        // module, Device4.
        return addDevice(doc, netRef(QStringLiteral("pump-1"))) && addDevice(doc, netRef(QStringLiteral("PUMP-1")));
    } else if (how == QLatin1String("same address")) {
        // The loader refuses such a document; an entry re-pointed in
        // memory can still hold one.
        HLConfigDevice *third = addDevice(doc, ipRef(QStringLiteral("127.0.0.3")));
        if (!third)
            return false;
        third->setReference(new ZvDeviceRefIpAddr(ZvModuleInfo(moduleType()), QHostAddress(QStringLiteral("127.0.0.1"))));
    } else if (how == QLatin1String("no address")) {
        // A null host address: a warning on the module, Device3.
        return addDevice(doc, ZvDeviceRefIpAddr(ZvModuleInfo(moduleType()), QHostAddress()));
    } else if (how == QLatin1String("no address, disabled")) {
        // The same module, disabled, is not reported.
        HLConfigDevice *device = addDevice(doc, ZvDeviceRefIpAddr(ZvModuleInfo(moduleType()), QHostAddress()));
        if (!device)
            return false;
        device->setEnabled(false);
    } else {
        return false;
    }
    return true;
}

} // namespace

// The configuration check over small documents: the fixture's plant is
// clean, and each way of breaking it gives exactly its one problem.
class TestConfigChecker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void onePlantOneProblem_data()
    {
        QTest::addColumn<QString>("how");
        // Rows with an empty kind expect no problem and leave the other columns empty or 0.
        QTest::addColumn<QString>("kind"); // empty: no problem at all
        QTest::addColumn<QString>("severity");
        QTest::addColumn<QString>("instance");
        QTest::addColumn<QStringList>("place");
        // The ConfigCheckTarget editor value as an int, so the table can hold it.
        QTest::addColumn<int>("editor");

        // How the place path names the fixture's event: its number and custom name.
        const QString trip = QStringLiteral("Event 1: Trip");
        const int event = ConfigCheckTarget::Event;
        const int meas = ConfigCheckTarget::Measurement;
        const int relay = ConfigCheckTarget::Relay;
        const int module = ConfigCheckTarget::Module;
        QTest::newRow("clean") << "none" << "" << "" << "" << QStringList() << 0;
        QTest::newRow("no such measurement") << "no such measurement" << "unbound-reference" << "error" << "Device1"
                                             << QStringList{trip, "Measurement Condition 2/10"} << event;
        QTest::newRow("no such channel") << "no such channel" << "unbound-reference" << "error" << "Device1"
                                         << QStringList{trip, "Measurement Condition 8/2"} << event;
        QTest::newRow("condition not set") << "condition not set" << "unbound-reference" << "error" << "Device1"
                                           << QStringList{trip, "Measurement Condition"} << event;
        QTest::newRow("other measurement type") << "other measurement type" << "reference-kind-mismatch" << "error"
                                                << "Device1" << QStringList{trip, "Measurement Condition 2/2"} << event;
        QTest::newRow("unknown type matches by number") << "unknown type matches by number" << "" << "" << ""
                                                        << QStringList() << 0;
        QTest::newRow("channel disabled") << "channel disabled" << "reference-to-disabled" << "warning" << "Device1"
                                          << QStringList{trip, "Measurement Condition 1/1"} << event;
        QTest::newRow("module disabled") << "module disabled" << "reference-to-disabled" << "warning" << "Device1"
                                         << QStringList{trip, "Measurement Condition 1/1"} << event;
        QTest::newRow("missing module") << "missing module" << "reference-to-missing-module" << "error" << "Device1"
                                        << QStringList{trip, "Measurement Condition 1/1"} << event;
        QTest::newRow("own module named") << "own module named" << "" << "" << "" << QStringList() << 0;
        QTest::newRow("filters crossed") << "filters crossed" << "filter-order" << "error" << "Device1"
                                         << QStringList{"Channel 2", "Velocity"} << meas;
        QTest::newRow("range reversed") << "range reversed" << "range-order" << "error" << "Device1"
                                        << QStringList{"Channel 2", "Velocity"} << meas;
        QTest::newRow("range reversed, channel off") << "range reversed, channel off" << "" << "" << ""
                                                     << QStringList() << 0;
        QTest::newRow("sensor range reversed") << "sensor range reversed" << "range-order" << "error" << "Device1"
                                               << QStringList{"Channel 2", "Sensor"} << int(ConfigCheckTarget::Sensor);
        QTest::newRow("band reversed") << "band reversed" << "setpoint-order" << "error" << "Device1"
                                       << QStringList{"Channel 2", "Velocity", "Alert setpoint"}
                                       << int(ConfigCheckTarget::Setpoint);
        QTest::newRow("danger band equal") << "danger band equal" << "setpoint-order" << "error" << "Device1"
                                           << QStringList{"Channel 2", "Velocity", "Danger setpoint"}
                                           << int(ConfigCheckTarget::Setpoint);
        QTest::newRow("above only, levels reversed") << "above only, levels reversed" << "" << "" << ""
                                                     << QStringList() << 0;
        QTest::newRow("open input") << "open input" << "scheme-open-input" << "error" << "Device1"
                                    << QStringList{trip, "OR"} << event;
        QTest::newRow("empty event") << "empty event" << "scheme-empty" << "warning" << "Device2"
                                     << QStringList{"Event 1"} << event;
        QTest::newRow("empty event, disabled") << "empty event, disabled" << "" << "" << "" << QStringList() << 0;
        QTest::newRow("relay on disabled event") << "relay on disabled event" << "relay-disabled-event" << "warning"
                                                 << "Device1" << QStringList{"Low Power Relay 1", "Control event"}
                                                 << relay;
        QTest::newRow("relay on missing event") << "relay on missing event" << "unbound-reference" << "error"
                                                << "Device1" << QStringList{"Low Power Relay 1", "Control event"}
                                                << relay;
        QTest::newRow("relay reset in missing module")
            << "relay reset in missing module" << "reference-to-missing-module" << "error" << "Device1"
            << QStringList{"Low Power Relay 1", "Reset event"} << relay;
        QTest::newRow("disabled relay on missing event") << "disabled relay on missing event" << "" << "" << ""
                                                         << QStringList() << 0;
        QTest::newRow("same network name") << "same network name" << "duplicate-name" << "error" << "Device4"
                                           << QStringList() << module;
        QTest::newRow("same address") << "same address" << "duplicate-address" << "error" << "Device3"
                                       << QStringList() << module;
        QTest::newRow("no address") << "no address" << "no-address" << "warning" << "Device3" << QStringList()
                                    << module;
        QTest::newRow("no address, disabled") << "no address, disabled" << "" << "" << "" << QStringList() << 0;
    }

    void onePlantOneProblem()
    {
        QFETCH(QString, how);
        QFETCH(QString, kind);
        QFETCH(QString, severity);
        QFETCH(QString, instance);
        QFETCH(QStringList, place);
        QFETCH(int, editor);

        HLConfig doc;
        QVERIFY(build(doc));
        // A row whose change could not be applied fails here, naming it.
        QVERIFY2(breakPlant(doc, how), qPrintable(how));
        const ConfigCheckProblems problems = ConfigChecker::check(&doc);
        QStringList seen;
        for (const ConfigCheckProblem &p : problems)
            seen << p.kind + QStringLiteral(": ") + p.message;
        // With no problem expected, the list must be empty; on failure every problem seen is
        // printed.
        if (kind.isEmpty()) {
            QVERIFY2(problems.isEmpty(), qPrintable(seen.join(QLatin1Char('\n'))));
            return;
        }
        QVERIFY2(problems.size() == 1, qPrintable(seen.join(QLatin1Char('\n'))));
        const ConfigCheckProblem &p = problems.constFirst();
        QCOMPARE(p.kind, kind);
        QCOMPARE(ConfigCheckProblem::severityId(p.severity), severity);
        QCOMPARE(p.instance, instance);
        // The module name in the problem is the display name of the device with that instance
        // text.
        HLConfigDevice *device = doc.devicesCtl()->findByInstanceText(instance);
        QVERIFY(device);
        QCOMPARE(p.module, device->displayName());
        QCOMPARE(p.place, place);
        QCOMPARE(int(p.target.editor), editor);
        QVERIFY(!p.message.isEmpty());

        // The JSON carries the same fields, with severity as its text id and place as an array.
        const QJsonObject json = p.toJson();
        QCOMPARE(json.value(QStringLiteral("kind")).toString(), kind);
        QCOMPARE(json.value(QStringLiteral("severity")).toString(), severity);
        QCOMPARE(json.value(QStringLiteral("instance")).toString(), instance);
        QCOMPARE(json.value(QStringLiteral("module")).toString(), device->displayName());
        QCOMPARE(json.value(QStringLiteral("place")).toArray(), QJsonArray::fromStringList(place));
        QCOMPARE(json.value(QStringLiteral("message")).toString(), p.message);
    }

    // What the main window needs to find the item again.
    void targetsNameTheItem()
    {
        HLConfig doc;
        QVERIFY(build(doc));
        velocity(doc)->setMinValue(30);
        relay(doc)->controlEvent()->setEventNum(5);
        velocity(doc)->danger()->setCondType(ZvSetpointConditionTypes::inBand());
        trip(doc)->scheme()->removeElement(condition(doc, 1));
        const ConfigCheckProblems problems = ConfigChecker::check(&doc);
        QCOMPARE(problems.size(), 4);
        // Module by module: channels, events, relays.
        QCOMPARE(problems.at(0).kind, QStringLiteral("range-order"));
        // Channel index 1 and measurement 1: Channel 2's velocity.
        QCOMPARE(problems.at(0).target.channel, 1);
        QCOMPARE(problems.at(0).target.measurement, 1);
        QCOMPARE(problems.at(0).target.field, ConfigCheckTarget::Minimum);
        QCOMPARE(problems.at(1).kind, QStringLiteral("setpoint-order"));
        // The danger setpoint is reported as setpoint 1.
        QCOMPARE(problems.at(1).target.setpoint, 1);
        QCOMPARE(problems.at(2).kind, QStringLiteral("scheme-open-input"));
        QCOMPARE(problems.at(2).target.event, 0);
        // The OR element is named by its id, and input 1 is the one left open.
        QCOMPARE(problems.at(2).target.element, orElement(doc)->id());
        QCOMPARE(problems.at(2).target.input, 1);
        QCOMPARE(problems.at(3).kind, QStringLiteral("unbound-reference"));
        // Low-power relay at index 0, its control event field.
        QCOMPARE(problems.at(3).target.relay, 0);
        QVERIFY(!problems.at(3).target.highPowerRelay);
        QCOMPARE(problems.at(3).target.field, ConfigCheckTarget::ControlEvent);
        QVERIFY(ConfigCheckProblem::hasErrors(problems));
        // The list's JSON wraps all four problems in a "problems" array.
        QCOMPARE(ConfigCheckProblem::toJson(problems).value(QStringLiteral("problems")).toArray().size(), 4);
    }

    // The deepest scheme a module takes is walked without recursion.
    void deepSchemeIsWalked_data()
    {
        QTest::addColumn<bool>("open");
        QTest::newRow("closed at the bottom") << false;
        QTest::newRow("open at the bottom") << true;
    }

    void deepSchemeIsWalked()
    {
        QFETCH(bool, open);
        // Depth elements in one event's scheme: the bottom one plus Depth - 1 NOTs.
        constexpr int Depth = 65534;
        HLConfig doc;
        QVERIFY(build(doc));
        ZvLogicScheme *scheme = zv(doc, QStringLiteral("Device2"))->events()->addEvent()->scheme();
        // The bottom element goes in first; each later insertAtBase puts a new NOT above the
        // current base, so it stays at the bottom.
        ZvLogicElementConfig *bottom = scheme->insertAtBase(open ? ZvLogicElementTypes::notElement()
                                                                 : ZvLogicElementTypes::measCond());
        QVERIFY(bottom);
        // Closed: the bottom condition reads Device2's first channel, measurement 1, which is on,
        // so the whole chain has nothing to report.
        if (!open) {
            pointAt(qobject_cast<ZvLogicElementConfigMeasCond *>(bottom)->measRef(), QString(), 0, 1,
                    ZvMeasTypes::vibroVel());
        }
        for (int i = 1; i < Depth; ++i)
            scheme->insertAtBase(ZvLogicElementTypes::notElement());
        const ConfigCheckProblems problems = ConfigChecker::check(&doc);
        if (!open) {
            QVERIFY(problems.isEmpty());
            return;
        }
        // Open: the bottom NOT has no input, the only problem, at its input 0.
        QCOMPARE(problems.size(), 1);
        QCOMPARE(problems.constFirst().kind, QStringLiteral("scheme-open-input"));
        QCOMPARE(problems.constFirst().target.element, bottom->id());
        QCOMPARE(problems.constFirst().target.input, 0);
    }

    void noDocumentNoProblems()
    {
        // A null document and one without modules both give no problems.
        QVERIFY(ConfigChecker::check(nullptr).isEmpty());
        HLConfig empty;
        QVERIFY(ConfigChecker::check(&empty).isEmpty());
        // An empty list still gives a "problems" member with an empty array.
        QCOMPARE(ConfigCheckProblem::toJson({}), (QJsonObject{{"problems", QJsonArray()}}));
    }
};

QTEST_GUILESS_MAIN(TestConfigChecker)
#include "tst_configchecker.moc"
