/*
 * Checks, under QtTest without a GUI, the configuration core: fuzzy comparison of doubles, change
 * signals of optional and hysteresis values, their JSON load and save, integer reading from JSON,
 * how configChanged travels up a parent chain, detaching and deferred deletion of children, and
 * how the module configuration handles its device type name. Each slot ending in _data fills a
 * table of rows, and the slot of the same name runs once per row, reading the row's columns with
 * QFETCH. QSignalSpy counts emissions, and each spy is created after any setup step so that
 * signals from setup are not counted.
 */
#include <QtTest>

#include "xwmeas/log.h"
#include "xwmeas/xwfuzzy.h"
#include "xwmeas/xwjson.h"
#include "xwmeas/zvconfig.h"
#include "xwmeas/zvconfighystval.h"
#include "xwmeas/zvconfigoptionalval.h"
#include "xwmeas/zvmoduleconfig.h"

using namespace XwMeas;

// A parent item that shows how children are adopted and let go.
class Holder : public ZvConfigItem
{
public:
    using ZvConfigItem::ZvConfigItem;
    using DeviceConfigItem::addChild;
    using DeviceConfigItem::detachChild;
    using DeviceConfigItem::disposeLater;
};

class TestConfigCore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fuzzyCompare_data();
    void fuzzyCompare();
    void signalOnlyOnChange_data();
    void signalOnlyOnChange();
    void optionalValueJson_data();
    void optionalValueJson();
    void hystValueJson_data();
    void hystValueJson();
    void integerMembers_data();
    void integerMembers();
    void changesBubbleUp();
    void detachedChildIsSilentAndDeletedLater();
    void wrongDeviceTypeIsLoggedAndIgnored_data();
    void wrongDeviceTypeIsLoggedAndIgnored();
    void emptyModuleConfigJson();
};

// The rows bracket the tolerance. Near zero, 1e-13 from 0 counts as equal and 1e-11 does not. Near
// 1e6, a gap of 1e-7 (relative 1e-13) is equal and 1e-4 (relative 1e-10) is not, so the check
// scales with magnitude rather than using one absolute bound.
void TestConfigCore::fuzzyCompare_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<bool>("equal");

    QTest::newRow("same") << 1.0 << 1.0 << true;
    QTest::newRow("1 and 1+1e-15") << 1.0 << 1.0 + 1e-15 << true;
    QTest::newRow("0 and 1e-13") << 0.0 << 1e-13 << true;
    // These are equal although their signs differ, because their distance of 2e-12 lies below the
    // near-zero bound that 1e-11 exceeds.
    QTest::newRow("both tiny, opposite signs") << 1e-12 << -1e-12 << true;
    QTest::newRow("0 and 1e-11") << 0.0 << 1e-11 << false;
    QTest::newRow("1 and 1+1e-11") << 1.0 << 1.0 + 1e-11 << false;
    QTest::newRow("large, relative 1e-13") << 1e6 << 1e6 + 1e-7 << true;
    QTest::newRow("large, relative 1e-10") << 1e6 << 1e6 + 1e-4 << false;
    QTest::newRow("sign") << 1.0 << -1.0 << false;
    QTest::newRow("0 and 1") << 0.0 << 1.0 << false;
}

void TestConfigCore::fuzzyCompare()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(bool, equal);
    // Both argument orders are checked, so the comparison must give the same answer either way for
    // every row.
    QCOMPARE(xwFuzzyEqual(a, b), equal);
    QCOMPARE(xwFuzzyEqual(b, a), equal);
}

// The setter column picks one of four setters to drive. start is applied before the spies exist,
// and next is the value whose effect is counted.
void TestConfigCore::signalOnlyOnChange_data()
{
    QTest::addColumn<int>("setter");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("next");
    QTest::addColumn<int>("signalCount");

    // The local enum gives the setter codes 0 to 3 that the switch in signalOnlyOnChange matches
    // by number, so its order must stay in step with the cases there.
    enum { OptValue, OptEnabled, HystValue, Hysteresis };
    QTest::newRow("optional value same") << int(OptValue) << 5.0 << 5.0 << 0;
    QTest::newRow("optional value within tolerance") << int(OptValue) << 1.0 << 1.0 + 1e-15 << 0;
    QTest::newRow("optional value changed") << int(OptValue) << 5.0 << 6.0 << 1;
    QTest::newRow("optional enabled same") << int(OptEnabled) << 1.0 << 1.0 << 0;
    QTest::newRow("optional enabled changed") << int(OptEnabled) << 1.0 << 0.0 << 1;
    // 1e-13 from 0 lies inside the fuzzy tolerance pinned above, so the threshold counts as
    // unchanged and no signal is expected.
    QTest::newRow("threshold 0 to 1e-13") << int(HystValue) << 0.0 << 1e-13 << 0;
    QTest::newRow("threshold changed") << int(HystValue) << 0.0 << 2.0 << 1;
    QTest::newRow("hysteresis changed") << int(Hysteresis) << 1.0 << 0.5 << 1;
    QTest::newRow("hysteresis same") << int(Hysteresis) << 1.0 << 1.0 << 0;
}

void TestConfigCore::signalOnlyOnChange()
{
    QFETCH(int, setter);
    QFETCH(double, start);
    QFETCH(double, next);
    QFETCH(int, signalCount);

    // Each row drives only one of the two items; spying on both and summing their counts lets each
    // row state a single expected number.
    ZvConfigOptionalVal opt(nullptr, 0.0, false);
    ZvConfigHystVal hyst;
    std::function<void(double)> set;
    switch (setter) {
    case 0: set = [&](double v) { opt.setValue(v); }; break;
    // Any nonzero double enables the item and 0.0 disables it, which lets the enabled rows reuse
    // the double columns.
    case 1: set = [&](double v) { opt.setEnabled(v != 0.0); }; break;
    case 2: set = [&](double v) { hyst.setValue(v); }; break;
    default: set = [&](double v) { hyst.setHysteresis(v); }; break;
    }
    set(start);
    QSignalSpy optSpy(&opt, &DeviceConfigItem::configChanged);
    QSignalSpy hystSpy(&hyst, &DeviceConfigItem::configChanged);
    set(next);
    QCOMPARE(optSpy.count() + hystSpy.count(), signalCount);
    set(next);
    QCOMPARE(optSpy.count() + hystSpy.count(), signalCount);
}

void TestConfigCore::optionalValueJson_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<double>("value");

    // The item's defaults are enabled at 21; the previous state is off at -3.
    QTest::newRow("both present") << QByteArray(R"({"Enabled": false, "Value": 7.5})") << false << 7.5;
    // Absent keys give the constructor defaults, not the off state at -3 that was set just before
    // loading.
    QTest::newRow("absent") << QByteArray("{}") << true << 21.0;
    // A string flag and a string value are rejected, and each falls back to its default; Enabled
    // needs a JSON bool and Value a number.
    QTest::newRow("wrong types") << QByteArray(R"({"Enabled": "no", "Value": "7.5"})") << true << 21.0;
    // The number 0 is not taken as a flag and null is not taken as a value, so both revert to
    // their defaults.
    QTest::newRow("number as flag") << QByteArray(R"({"Enabled": 0, "Value": null})") << true << 21.0;
    // An integer JSON number is accepted for Value and read as -4.0; Enabled is absent, so it
    // reverts to true.
    QTest::newRow("integer value") << QByteArray(R"({"Value": -4})") << true << -4.0;
}

void TestConfigCore::optionalValueJson()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, enabled);
    QFETCH(double, value);

    // The item is constructed enabled at 21 and then moved to off at -3, so each row can tell a
    // default from a leftover.
    ZvConfigOptionalVal opt(nullptr, 21.0, true);
    opt.setEnabled(false);
    opt.setValue(-3.0);
    opt.loadConfig(QJsonDocument::fromJson(json).object());
    QCOMPARE(opt.isEnabled(), enabled);
    QCOMPARE(opt.value(), value);

    QJsonObject saved;
    opt.saveConfig(saved);
    // Saving writes both keys with the loaded state, so each row also checks the round trip.
    QCOMPARE(saved, (QJsonObject{{"Enabled", enabled}, {"Value", value}}));
}

void TestConfigCore::hystValueJson_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("hysteresis");

    QTest::newRow("both") << QByteArray(R"({"Value": 12, "HystValue": 1})") << 12.0 << 1.0;
    // Missing keys reset both numbers to 0, ignoring the 5.0 and 2.0 the item was constructed
    // with.
    QTest::newRow("absent gives 0, not the old values") << QByteArray("{}") << 0.0 << 0.0;
    // A bool and an array are not numbers, so both load as 0 as well.
    QTest::newRow("wrong type") << QByteArray(R"({"Value": true, "HystValue": [1]})") << 0.0 << 0.0;
}

void TestConfigCore::hystValueJson()
{
    QFETCH(QByteArray, json);
    QFETCH(double, value);
    QFETCH(double, hysteresis);

    ZvConfigHystVal hyst(nullptr, 5.0, 2.0);
    hyst.loadConfig(QJsonDocument::fromJson(json).object());
    QCOMPARE(hyst.value(), value);
    QCOMPARE(hyst.hysteresis(), hysteresis);
}

void TestConfigCore::integerMembers_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<int>("expected");

    QTest::newRow("integer") << QByteArray(R"({"N": 3})") << 3;
    QTest::newRow("negative") << QByteArray(R"({"N": -2})") << -2;
    // An integral double such as 4.0 converts to 4. A fraction, a value beyond int range, a string
    // and a missing key all return the caller's fallback of 99.
    QTest::newRow("integral double") << QByteArray(R"({"N": 4.0})") << 4;
    QTest::newRow("fraction") << QByteArray(R"({"N": 4.5})") << 99;
    QTest::newRow("too large") << QByteArray(R"({"N": 1e300})") << 99;
    QTest::newRow("text") << QByteArray(R"({"N": "3"})") << 99;
    QTest::newRow("absent") << QByteArray("{}") << 99;
}

void TestConfigCore::integerMembers()
{
    QFETCH(QByteArray, json);
    QFETCH(int, expected);
    QCOMPARE(XwJson::toInt(QJsonDocument::fromJson(json).object(), "N", 99), expected);
}

void TestConfigCore::changesBubbleUp()
{
    // Each child gets its QObject parent and is also registered with addChild; the spy on root
    // then shows that one change at the leaf reaches the top as exactly one signal.
    Holder root;
    auto *middle = new Holder(&root);
    root.addChild(middle);
    auto *leaf = new ZvConfigHystVal(middle);
    middle->addChild(leaf);

    QSignalSpy rootSpy(&root, &DeviceConfigItem::configChanged);
    leaf->setValue(3.0);
    QCOMPARE(rootSpy.count(), 1);
    // Setting the same 3.0 again is no change, so the count stays at 1.
    leaf->setValue(3.0);
    QCOMPARE(rootSpy.count(), 1);
}

void TestConfigCore::detachedChildIsSilentAndDeletedLater()
{
    Holder root;
    auto *leaf = new ZvConfigHystVal(&root);
    root.addChild(leaf);
    // QPointer turns null once the leaf is deleted, which tells the test when deferred deletion
    // has happened without touching freed memory.
    QPointer<ZvConfigHystVal> watch(leaf);

    QSignalSpy rootSpy(&root, &DeviceConfigItem::configChanged);
    // Detaching removes the leaf from childItems, and disposeLater schedules its deletion instead
    // of deleting it at once.
    root.detachChild(leaf);
    Holder::disposeLater(leaf);
    QVERIFY(root.childItems().isEmpty());

    // Still readable by receivers of a removal signal until the event loop runs.
    QVERIFY(watch);
    // A change to the detached leaf must not reach root.
    leaf->setValue(1.0);
    QCOMPARE(rootSpy.count(), 0);

    // Flushing the DeferredDelete events without an event loop runs the postponed deletion, after
    // which the guarded pointer must read null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!watch);
}

// Each row holds a document whose DevTypeName is not exactly ZV, together with the expected
// warning. A lowercase zv is rejected and named in the text, while a missing or non-string name
// shows as empty text after "found".
void TestConfigCore::wrongDeviceTypeIsLoggedAndIgnored_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("warning");

    QTest::newRow("empty") << QByteArray("{}")
                           << QString("Found configuration for invalid device type: expected ZV, found ");
    QTest::newRow("other device") << QByteArray(R"({"DevTypeName": "zv", "Zv": {}})")
                                  << QString("Found configuration for invalid device type: expected ZV, found zv");
    QTest::newRow("not text") << QByteArray(R"({"DevTypeName": 1})")
                              << QString("Found configuration for invalid device type: expected ZV, found ");
}

void TestConfigCore::wrongDeviceTypeIsLoggedAndIgnored()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, warning);

    ZvModuleConfig config;
    // The JSON is taken before loading so the test can show that a rejected document changes no
    // setting.
    const QJsonObject before = config.toJson();
    QSignalSpy logSpy(Log::instance(), &Log::message);
    QSignalSpy changeSpy(&config, &DeviceConfig::configChanged);

    config.loadConfig(QJsonDocument::fromJson(json).object());

    QCOMPARE(logSpy.count(), 1);
    // The first argument of the first emission carries the LogMessage with its level and text.
    const auto msg = logSpy.at(0).at(0).value<LogMessage>();
    QCOMPARE(msg.level, LogMessage::Warning);
    QCOMPARE(msg.text, warning);
    // configChanged is still emitted once although nothing was applied, and toJson must match the
    // earlier snapshot.
    QCOMPARE(changeSpy.count(), 1);
    QCOMPARE(config.toJson(), before);
}

// A default module config names itself ZV and writes that as DevTypeName. Its Zv section holds
// exactly the keys Acq, Din, Dout and Events, which QJsonObject::keys returns in sorted order.
void TestConfigCore::emptyModuleConfigJson()
{
    ZvModuleConfig config;
    QCOMPARE(config.devTypeName(), QString("ZV"));
    QCOMPARE(config.zvConfig()->ifaceName(), QString("Zv"));
    const QJsonObject json = config.toJson();
    QCOMPARE(json.value("DevTypeName").toString(), QString("ZV"));
    const QJsonObject zv = json.value("Zv").toObject();
    QCOMPARE(zv.keys(), (QStringList{"Acq", "Din", "Dout", "Events"}));

    QSignalSpy logSpy(Log::instance(), &Log::message);
    QSignalSpy changeSpy(&config, &DeviceConfig::configChanged);
    // A document that names only the right type loads without a warning.
    config.loadConfig(QJsonObject{{"DevTypeName", "ZV"}});
    QCOMPARE(logSpy.count(), 0);
    QCOMPARE(changeSpy.count(), 1); // once, however many items changed
}

QTEST_GUILESS_MAIN(TestConfigCore)
#include "tst_configcore.moc"
