/*
 * Exercises event configuration: the logic scheme, which is a tree of numbered logic elements
 * rooted at a base element, and the event list, where each event owns one scheme. The tests build
 * trees with insertAtBase and insertAtInput, remove nodes with or without keeping one input, and
 * enumerate them in pre-order or post-order, with or without empty inputs. They also round-trip
 * schemes through JSON, including malformed and very deep documents. Each measurement-condition
 * element adds a reference to the module's registry, so reference counts after an edit show which
 * elements really left. Event numbering, names, JSON defaults and the display text of references
 * are checked as well.
 */
#include <QtTest>

#include "xwmeas/zvconfigrefctl.h"
#include "xwmeas/zvconfigrefmeas.h"
#include "xwmeas/zveventsconfig.h"
#include "xwmeas/zvlogicelementconfigand.h"
#include "xwmeas/zvlogicelementconfigmeascond.h"
#include "xwmeas/zvlogicelementconfignot.h"
#include "xwmeas/zvlogicelementconfigor.h"
#include "xwmeas/zvlogicelementtype.h"
#include "xwmeas/zvlogicscheme.h"
#include "xwmeas/zvmeascondtype.h"
#include "xwmeas/zvmeastype.h"
#include "zvtestconfig.h"

using namespace XwMeas;

// A module configuration with one event, for scheme tests. The module type is
// unknown, so no relay references share the registry.
struct SchemeFixture
{
    // Members initialize in declaration order, and each pointer is read from the one above it, so
    // the order of these fields must not change.
    std::unique_ptr<ZvModuleConfig> config = makeModuleConfig(2, 0, 1);
    ZvEventsConfig *events = config->zvConfig()->events();
    // addEvent creates the module's first event, number 0, whose scheme the tests fill.
    ZvEventConfig *event = events->addEvent();
    ZvLogicScheme *scheme = event->scheme();
    ZvConfigRefCtl *refs = config->zvConfig()->refCtl();
};

// Maps elements to their ids, with -1 for a null entry, so enumerations that include empty inputs
// can be compared as plain integer lists.
static QList<int> ids(const QList<ZvLogicElementConfig *> &elements)
{
    QList<int> result;
    for (const ZvLogicElementConfig *e : elements)
        result << (e ? e->id() : -1);
    return result;
}

class TestEvents : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void insertAtBaseKeepsOldBaseAtInput0();
    void insertLeafAtInputRemovesDisplacedSubtree();
    void removeKeepingOneInput();
    void removeBaseWithoutKeeping();
    void enumeration();
    void schemeJsonRoundTrip();
    void schemeLoadSkipsInconsistencies_data();
    void schemeLoadSkipsInconsistencies();
    void deepSchemeLoads();
    void eventRemovalRenumbers();
    void eventNames();
    void eventJsonDefaults();
    void measurementReferences_data();
    void measurementReferences();
};

void TestEvents::insertAtBaseKeepsOldBaseAtInput0()
{
    SchemeFixture f;
    QSignalSpy appended(f.scheme, &ZvLogicScheme::elementAppend);
    // The first insertion into an empty scheme becomes the base, and the second pushes it to input
    // 0 of the new AND. Each insertion emits elementAppend and takes the next id: 0, then 1.
    auto *m = f.scheme->insertAtBase(ZvLogicElementConfigMeasCond::type());
    auto *andElement = f.scheme->insertAtBase(ZvLogicElementConfigAnd::type());
    QCOMPARE(appended.count(), 2);
    QCOMPARE(f.scheme->baseElement(), andElement);
    QCOMPARE(andElement->input(0), m);
    QCOMPARE(andElement->input(1), nullptr);
    QCOMPARE(m->id(), 0);
    QCOMPARE(andElement->id(), 1);
    int input = -1;
    // parentOf returns the owning element and writes the input index through the optional pointer;
    // for the base it returns nullptr.
    QCOMPARE(f.scheme->parentOf(m, &input), andElement);
    QCOMPARE(input, 0);
    QCOMPARE(f.scheme->parentOf(andElement), nullptr);
}

void TestEvents::insertLeafAtInputRemovesDisplacedSubtree()
{
    SchemeFixture f;
    auto *m = qobject_cast<ZvLogicElementConfigMeasCond *>(
        f.scheme->insertAtBase(ZvLogicElementConfigMeasCond::type()));
    auto *andElement = f.scheme->insertAtBase(ZvLogicElementConfigAnd::type());
    // The measurement condition has registered one reference.
    QCOMPARE(f.refs->refs().size(), 1);
    ZvConfigRef *mRef = m->measRef();

    QSignalSpy removed(f.scheme, &ZvLogicScheme::elementRemoved);
    QSignalSpy refRemoved(f.refs, &ZvConfigRefCtl::refRemoved);
    // Inserting at an occupied input removes what was there: m leaves with one elementRemoved and
    // its reference is dropped, while m2 adds its own, so the registry still holds one.
    auto *m2 = f.scheme->insertAtInput(andElement, 0, ZvLogicElementConfigMeasCond::type());

    QCOMPARE(andElement->input(0), m2);
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.at(0).at(0).value<ZvLogicElementConfig *>(), m);
    QCOMPARE(refRemoved.count(), 1);
    QCOMPARE(refRemoved.at(0).at(0).value<ZvConfigRef *>(), mRef);
    QCOMPARE(f.refs->refs().size(), 1);
    QCOMPARE(m2->id(), 2); // ids are never reused

    // AND has only inputs 0 and 1, so index 2 gives nullptr; so does inserting under m, which has
    // already been removed.
    QVERIFY(!f.scheme->insertAtInput(andElement, 2, ZvLogicElementConfigOr::type()));
    QVERIFY(!f.scheme->insertAtInput(m, 0, ZvLogicElementConfigOr::type())); // no longer in the scheme
}

void TestEvents::removeKeepingOneInput()
{
    SchemeFixture f;
    // The build ends with NOT(1) at the base and OR(0) below it. OR holds a(2) at input 0 and the
    // AND b(3) at input 1; b holds c(4) at input 1 and leaves input 0 empty.
    auto *orElement = f.scheme->insertAtBase(ZvLogicElementConfigOr::type());     // 0
    auto *notElement = f.scheme->insertAtBase(ZvLogicElementConfigNot::type());   // 1, OR at its input
    auto *a = f.scheme->insertAtInput(orElement, 0, ZvLogicElementConfigMeasCond::type()); // 2
    auto *b = f.scheme->insertAtInput(orElement, 1, ZvLogicElementConfigAnd::type());      // 3
    auto *c = f.scheme->insertAtInput(b, 1, ZvLogicElementConfigMeasCond::type());         // 4

    QSignalSpy removed(f.scheme, &ZvLogicScheme::elementRemoved);
    // Removing OR while keeping input 0 splices a into OR's place under NOT. The rest of OR's
    // subtree goes deepest first: c, then b, then OR itself.
    f.scheme->removeElement(orElement, 0);

    QCOMPARE(notElement->input(0), a);
    QList<ZvLogicElementConfig *> gone;
    for (const auto &args : removed)
        gone << args.at(0).value<ZvLogicElementConfig *>();
    QCOMPARE(gone, (QList<ZvLogicElementConfig *>{c, b, orElement}));
    // Pre-order is now NOT then a, ids 1 and 2; only a's reference remains, because c's went with
    // c.
    QCOMPARE(ids(f.scheme->elements()), (QList<int>{1, 2}));
    QCOMPARE(f.refs->refs().size(), 1);
}

void TestEvents::removeBaseWithoutKeeping()
{
    SchemeFixture f;
    f.scheme->insertAtBase(ZvLogicElementConfigMeasCond::type());
    auto *notElement = f.scheme->insertAtBase(ZvLogicElementConfigNot::type());
    // Passing -1 keeps no input, so the whole tree, the measurement condition included, is removed
    // and the registry empties.
    f.scheme->removeElement(notElement, -1);
    QCOMPARE(f.scheme->baseElement(), nullptr);
    QVERIFY(f.refs->refs().isEmpty());
}

void TestEvents::enumeration()
{
    SchemeFixture f;
    // The tree is AND(0) with input 0 empty and NOT(1) at input 1, and NOT holds the measurement
    // condition (2).
    auto *andElement = f.scheme->insertAtBase(ZvLogicElementConfigAnd::type()); // 0
    auto *notElement = f.scheme->insertAtInput(andElement, 1, ZvLogicElementConfigNot::type()); // 1
    f.scheme->insertAtInput(notElement, 0, ZvLogicElementConfigMeasCond::type()); // 2

    // The default order is pre-order: 0, 1, 2. The first flag gives post-order, children before
    // parents: 2, 1, 0. The second flag adds empty inputs as nullptr, shown as -1, giving 0, -1,
    // 1, 2 in pre-order and -1, 2, 1, 0 in post-order. The post-order list is not the reverse of
    // the pre-order one, which would be 2, 1, -1, 0.
    QCOMPARE(ids(f.scheme->elements()), (QList<int>{0, 1, 2}));
    QCOMPARE(ids(f.scheme->elements(true)), (QList<int>{2, 1, 0}));
    QCOMPARE(ids(f.scheme->elements(false, true)), (QList<int>{0, -1, 1, 2}));
    QCOMPARE(ids(f.scheme->elements(true, true)), (QList<int>{-1, 2, 1, 0}));
}

void TestEvents::schemeJsonRoundTrip()
{
    SchemeFixture f;
    auto *m = qobject_cast<ZvLogicElementConfigMeasCond *>(f.scheme->insertAtBase(ZvLogicElementConfigMeasCond::type()));
    m->setCondType(ZvMeasCondTypes::danger());
    // Channel 1 and measurement 3 are stored zero-based; after loading below, the reference must
    // display them one-based as 2/4.
    m->measRef()->setChannel(1);
    m->measRef()->setMeasNum(3);

    QJsonObject single;
    f.scheme->saveConfig(single);
    // With a single element there are no connections, so the key is left out entirely, and the
    // base id is written as 0.
    QVERIFY(!single.contains("Connections"));
    QCOMPARE(single.value("BaseElement").toInt(), 0);

    auto *orElement = f.scheme->insertAtBase(ZvLogicElementConfigOr::type());
    f.scheme->insertAtInput(orElement, 1, ZvLogicElementConfigNot::type());
    QJsonObject saved;
    f.scheme->saveConfig(saved);
    // OR(1) now holds the measurement condition (0) at input 0 and NOT(2) at input 1, which gives
    // two connections.
    QCOMPARE(saved.value("Connections").toArray().size(), 2);

    SchemeFixture g;
    // Loading into a second fixture must reproduce the saved JSON exactly and register one
    // reference; with ids 0 to 2 in use, nextId must be 3.
    g.scheme->loadConfig(saved);
    QJsonObject again;
    g.scheme->saveConfig(again);
    QCOMPARE(again, saved);
    QCOMPARE(g.refs->refs().size(), 1);
    QCOMPARE(g.scheme->nextId(), 3);
    auto *loaded = qobject_cast<ZvLogicElementConfigMeasCond *>(g.scheme->baseElement()->input(0));
    QVERIFY(loaded);
    QCOMPARE(loaded->condType(), ZvMeasCondTypes::danger());
    QCOMPARE(loaded->measRef()->displayText(), QString("2/4"));

    // An empty scheme writes nothing at all.
    SchemeFixture h;
    QJsonObject empty;
    h.scheme->saveConfig(empty);
    QVERIFY(empty.isEmpty());
}

void TestEvents::schemeLoadSkipsInconsistencies_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QList<int>>("preOrder");
    QTest::addColumn<int>("refs");

    // The shared element list holds AND 5, measurement condition 6 and NOT 7. Each row adds a base
    // and connections, where OutElement feeds input InNumber of InElement.
    const QByteArray elements = R"("Elements": [{"Type": "zv_logelem_and", "ID": 5},
                                                {"Type": "zv_logelem_meas_cond", "ID": 6},
                                                {"Type": "zv_logelem_not", "ID": 7}])";
    // 7 feeds input 1 of AND 5 and 6 feeds NOT 7, so pre-order is 5, 7, 6, with one reference.
    QTest::newRow("consistent")
        << "{\"BaseElement\": 5, " + elements + R"(, "Connections": [{"InElement": 5, "InNumber": 1, "OutElement": 7},
             {"InElement": 7, "InNumber": 0, "OutElement": 6}]})"
        << QList<int>{5, 7, 6} << 1;
    // A bad input index drops the connection, leaving 6 unreachable from the base; it is not kept,
    // so no reference remains.
    QTest::newRow("input number out of range")
        << "{\"BaseElement\": 5, " + elements + R"(, "Connections": [{"InElement": 5, "InNumber": 2, "OutElement": 6}]})"
        << QList<int>{5} << 0;
    QTest::newRow("connection to itself")
        << "{\"BaseElement\": 7, " + elements + R"(, "Connections": [{"InElement": 7, "InNumber": 0, "OutElement": 7}]})"
        << QList<int>{7} << 0;
    // The loop between 5 and 7 never reaches base 6, so only the base survives, holding the one
    // reference.
    QTest::newRow("loop away from the base")
        << "{\"BaseElement\": 6, " + elements + R"(, "Connections": [{"InElement": 5, "InNumber": 0, "OutElement": 7},
             {"InElement": 7, "InNumber": 0, "OutElement": 5}]})"
        << QList<int>{6} << 1;
    // From base 5 the link to 7 is kept; the link from 7 back to 5 would close a cycle, so it is
    // dropped.
    QTest::newRow("loop through the base")
        << "{\"BaseElement\": 5, " + elements + R"(, "Connections": [{"InElement": 5, "InNumber": 0, "OutElement": 7},
             {"InElement": 7, "InNumber": 0, "OutElement": 5}]})"
        << QList<int>{5, 7} << 0;
    // 6 may feed only one input, so the first connection is kept and the second is skipped.
    QTest::newRow("one element feeding two inputs")
        << "{\"BaseElement\": 5, " + elements + R"(, "Connections": [{"InElement": 5, "InNumber": 0, "OutElement": 6},
             {"InElement": 5, "InNumber": 1, "OutElement": 6}]})"
        << QList<int>{5, 6} << 1;
    // A base id that matches no element leaves the scheme empty, and so does the default of 0 when
    // the key is missing.
    QTest::newRow("base names no element") << "{\"BaseElement\": 9, " + elements + "}" << QList<int>{} << 0;
    QTest::newRow("absent base is 0") << "{" + elements + "}" << QList<int>{} << 0;
    // The xor type is unknown and skipped, and the AND carries no ID; the measurement condition
    // with ID 0 is the one left as base 0, with its reference.
    QTest::newRow("unknown type and later id wins")
        << QByteArray(R"({"Elements": [{"Type": "zv_logelem_xor", "ID": 0}, {"Type": "zv_logelem_and"},
                                       {"Type": "zv_logelem_meas_cond", "ID": 0}]})")
        << QList<int>{0} << 1;
    // Wrong-typed Elements and Connections load as an empty scheme.
    QTest::newRow("not an object") << QByteArray(R"({"Elements": 3, "Connections": "x"})") << QList<int>{} << 0;
}

void TestEvents::schemeLoadSkipsInconsistencies()
{
    QFETCH(QByteArray, json);
    QFETCH(QList<int>, preOrder);
    QFETCH(int, refs);

    SchemeFixture f;
    // This pre-existing element shows that loading replaces the scheme: its reference must be gone
    // in the rows that expect 0.
    f.scheme->insertAtBase(ZvLogicElementConfigMeasCond::type());
    QJsonParseError error;
    const QJsonObject object = QJsonDocument::fromJson(json, &error).object();
    // Failing on a parse error stops a typo in a row's JSON from passing as an empty object.
    QCOMPARE(error.error, QJsonParseError::NoError);
    f.scheme->loadConfig(object);
    QCOMPARE(ids(f.scheme->elements()), preOrder);
    QCOMPARE(f.refs->refs().size(), refs);
    // Elements dropped while loading are not kept as child items either.
    QCOMPARE(f.scheme->childItems().size(), preOrder.size());
}

void TestEvents::deepSchemeLoads()
{
    // A chain far deeper than any real scheme must neither overflow the
    // stack nor take long.
    const int depth = 100000;
    // Element i feeds input 0 of element i-1, so base 0 heads a chain of NOT elements 100000 long.
    QJsonArray elements, connections;
    for (int i = 0; i < depth; ++i) {
        elements.append(QJsonObject{{"Type", "zv_logelem_not"}, {"ID", i}});
        if (i > 0)
            connections.append(QJsonObject{{"InElement", i - 1}, {"InNumber", 0}, {"OutElement", i}});
    }
    SchemeFixture f;
    f.scheme->loadConfig(QJsonObject{{"BaseElement", 0}, {"Elements", elements}, {"Connections", connections}});
    QCOMPARE(f.scheme->elements().size(), depth);
    QJsonObject saved;
    f.scheme->saveConfig(saved);
    // Every link is kept, one fewer than there are elements.
    QCOMPARE(saved.value("Connections").toArray().size(), depth - 1);
}

void TestEvents::eventRemovalRenumbers()
{
    SchemeFixture f;
    // With the fixture's own event there are three events, numbered 0 to 2; a measurement
    // condition in event 0's scheme gives the registry one reference.
    f.events->addEvent();
    f.events->addEvent();
    ZvEventConfig *second = f.events->event(1);
    ZvEventConfig *third = f.events->event(2);
    qobject_cast<ZvLogicElementConfigMeasCond *>(f.scheme->insertAtBase(ZvLogicElementConfigMeasCond::type()));

    QSignalSpy removed(f.events, &ZvEventsConfig::eventRemoved);
    QSignalSpy secondNumber(second, &ZvEventConfig::eventNumberChanged);
    QSignalSpy thirdNumber(third, &ZvEventConfig::eventNumberChanged);
    QSignalSpy changed(f.events, &DeviceConfigItem::configChanged);
    QSignalSpy refRemoved(f.refs, &ZvConfigRefCtl::refRemoved);

    // Removing index 0 emits eventRemoved with the fixture's event, renumbers the others to 0 and
    // 1 through eventNumberChanged, and drops the removed scheme's reference.
    f.events->removeEvent(0);
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.at(0).at(0).value<ZvEventConfig *>(), f.event);
    QCOMPARE(secondNumber.at(0).at(0).toInt(), 0);
    QCOMPARE(thirdNumber.at(0).at(0).toInt(), 1);
    QCOMPARE(changed.count(), 0); // renumbering alone is no change of a setting
    QCOMPARE(refRemoved.count(), 1);
    QCOMPARE(f.events->events(), (QList<ZvEventConfig *>{second, third}));

    // Removing by pointer is expected to emit one configChanged.
    f.events->removeEvent(third);
    QCOMPARE(changed.count(), 1);
}

void TestEvents::eventNames()
{
    SchemeFixture f;
    f.events->addEvent();
    ZvEventConfig *event = f.events->addEvent();
    // Numbers are zero-based and names one-based, so number 2 gives Event 3. Without a custom name
    // the full name equals the short name; with one it becomes the short name, a colon and the
    // custom name.
    QCOMPARE(event->number(), 2);
    QVERIFY(event->isEnabled());
    QCOMPARE(event->shortName(), QString("Event 3"));
    QCOMPARE(event->fullName(), QString("Event 3"));
    event->setCustomName("Pump");
    QCOMPARE(event->fullName(), QString("Event 3: Pump"));
}

void TestEvents::eventJsonDefaults()
{
    SchemeFixture f;
    // Loading through the module config with the ZV type replaces the event list with the two
    // events from the document.
    f.config->loadConfig(QJsonDocument::fromJson(R"({"DevTypeName": "ZV", "Zv": {"Events": {"Events": [
        {}, {"Enabled": true, "CustomName": "Trip", "LogicScheme": {"Elements": [{"Type": "zv_logelem_meas_cond"}]}}
    ]}}})").object());
    QCOMPARE(f.events->events().size(), 2);
    // An empty event object loads disabled and without a base element, unlike addEvent, which
    // creates enabled events.
    QVERIFY(!f.events->event(0)->isEnabled());
    QVERIFY(!f.events->event(0)->scheme()->baseElement());
    QCOMPARE(f.events->event(1)->fullName(), QString("Event 2: Trip"));
    // This element has neither an ID nor a BaseElement, yet it becomes the base.
    QVERIFY(f.events->event(1)->scheme()->baseElement());
    // Only the loaded measurement condition holds a reference.
    QCOMPARE(f.refs->refs().size(), 1);
}

void TestEvents::measurementReferences_data()
{
    QTest::addColumn<QString>("measType");
    QTest::addColumn<QString>("loaded");

    QTest::newRow("acceleration") << "zv_meas_vibro_accel" << "zv_meas_vibro_accel";
    QTest::newRow("gap") << "zv_meas_volt_gap" << "zv_meas_volt_gap";
    QTest::newRow("DC voltage") << "zv_meas_volt_dc" << "zv_meas_volt_dc";
    QTest::newRow("rotational speed") << "zv_meas_rot_speed" << "zv_meas_rot_speed";
    // An id that differs only in case is not found, so it loads as the unknown measurement type.
    QTest::newRow("unknown id") << "zv_meas_VIBRO_ACCEL" << "zv_meas_unknown";
}

void TestEvents::measurementReferences()
{
    QFETCH(QString, measType);
    QFETCH(QString, loaded);

    ZvConfigRefMeas ref;
    // A default reference is already valid and has the unknown measurement type.
    QVERIFY(ref.isValid());
    QCOMPARE(ref.measType(), ZvMeasTypes::unknown());
    ref.loadConfig(QJsonObject{{"MeasType", measType}, {"Channel", 2}, {"MeasNum", 1}, {"DeviceID", "dev"}});
    QCOMPARE(ref.measType()->id(), loaded);
    // Channel 2 and measurement 1 display one-based as 3/2.
    QCOMPARE(ref.displayText(), QString("3/2"));
    QVERIFY(ref.isValid());

    QJsonObject saved;
    ref.saveConfig(saved);
    // Saving writes the type and the validity flag besides the loaded fields, with the measurement
    // type as loaded, so the unknown row saves zv_meas_unknown.
    QCOMPARE(saved, (QJsonObject{{"Type", "zv_reftype_meas"}, {"Valid", true}, {"DeviceID", "dev"},
                                 {"Channel", 2}, {"MeasNum", 1}, {"MeasType", loaded}}));
}

QTEST_GUILESS_MAIN(TestEvents)
#include "tst_events.moc"
