/*
 * Covers the relay outputs and discrete inputs of a module configuration. Relay counts follow the
 * module type's high- and low-power relay counts, each relay adds two references to the
 * configuration's reference registry, and toJson writes one default object per relay. Loading JSON
 * can grow the relay or input lists past the type's counts, and it resets fields whose keys are
 * absent. Destroying the configuration removes every registered reference.
 */
#include <QtTest>

#include "xwmeas/zvconfigrefctl.h"
#include "xwmeas/zvconfigrefevent.h"
#include "xwmeas/zvdinchannelconfig.h"
#include "xwmeas/zvdinconfig.h"
#include "xwmeas/zvdoutchannelconfig.h"
#include "xwmeas/zvdoutchanneltype.h"
#include "xwmeas/zvdoutconfig.h"
#include "xwmeas/zvdoutnormalopstate.h"
#include "zvtestconfig.h"

using namespace XwMeas;

class TestOutputs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void relaysFollowModuleType_data();
    void relaysFollowModuleType();
    void loadingPastTheCountAppends();
    void relayJson();
    void destroyingUnregistersReferences();
    void discreteInputs();
};

// Each row gives the module codes and the expected counts of high-power relays, low-power relays
// and discrete inputs.
void TestOutputs::relaysFollowModuleType_data()
{
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<int>("hp");
    QTest::addColumn<int>("lp");
    QTest::addColumn<int>("din");

    QTest::newRow("REL") << QList<int>{3, 0, 0} << 4 << 1 << 0;
    QTest::newRow("TM-62") << QList<int>{2, 0, 3} << 0 << 2 << 1;
    QTest::newRow("SWITCH") << QList<int>{5, 0, 0} << 0 << 2 << 1;
    QTest::newRow("unknown") << QList<int>{2, 0, 0} << 0 << 0 << 0;
}

void TestOutputs::relaysFollowModuleType()
{
    QFETCH(QList<int>, codes);
    QFETCH(int, hp);
    QFETCH(int, lp);
    QFETCH(int, din);

    auto config = makeModuleConfig(codes[0], codes[1], codes[2]);
    ZvDoutConfig *dout = config->zvConfig()->dout();
    QCOMPARE(dout->channelCount(ZvDoutChannelTypes::relayHP()), hp);
    QCOMPARE(dout->channelCount(ZvDoutChannelTypes::relayLP()), lp);
    QCOMPARE(config->zvConfig()->din()->channels().size(), din);
    // The registry holds two references per relay. For REL that is 2 * (4 + 1) = 10.
    QCOMPARE(config->zvConfig()->refCtl()->refs().size(), 2 * (hp + lp));

    const QJsonObject json = config->toJson().value("Zv").toObject().value("Dout").toObject();
    QCOMPARE(json.value("hp").toArray().size(), hp);
    QCOMPARE(json.value("lp").toArray().size(), lp);
    // An event reference that was never set is serialised as this invalid object.
    const QJsonObject notValid{{"Type", "zv_reftype_evt"}, {"Valid", false}, {"DeviceID", ""}, {"Channel", 0}};
    QJsonArray relays = json.value("hp").toArray();
    for (const QJsonValue &relay : json.value("lp").toArray())
        relays.append(relay);
    for (const QJsonValue &relay : std::as_const(relays)) {
        QCOMPARE(relay.toObject(), (QJsonObject{{"Enabled", false},
                                                {"CustomName", ""},
                                                {"NormOpState", "zv_dout_notmstate_den"},
                                                {"InitialState", false},
                                                {"Latching", false},
                                                {"Delay", 1000},
                                                {"CtlEvt", notValid},
                                                {"RstEvt", notValid}}));
    }
    ZvDoutChannelConfig *last = dout->channel(hp ? ZvDoutChannelTypes::relayHP() : ZvDoutChannelTypes::relayLP(),
                                              (hp ? hp : lp) - 1);
    // The comparison runs only when the module has relays. Numbering restarts at 0 within each
    // relay kind.
    if (hp + lp > 0)
        QCOMPARE(last->number(), (hp ? hp : lp) - 1);
}

// The test loads six low-power entries into a type with one low-power relay. The first entry loads
// into the existing relay and five are appended, each adding two references, which gives the 10
// refAppend signals. Delays of 100 * i therefore run from 0 to 500.
void TestOutputs::loadingPastTheCountAppends()
{
    auto config = makeModuleConfig(3, 0, 0);
    ZvDoutConfig *dout = config->zvConfig()->dout();
    QSignalSpy refAppend(config->zvConfig()->refCtl(), &ZvConfigRefCtl::refAppend);
    QJsonArray lp;
    for (int i = 0; i < 6; ++i)
        lp.append(QJsonObject{{"Delay", 100 * i}});
    config->loadConfig(QJsonObject{{"DevTypeName", "ZV"}, {"Zv", QJsonObject{{"Dout", QJsonObject{{"lp", lp}}}}}});

    QCOMPARE(dout->lowPower().size(), 6);
    QCOMPARE(dout->highPower().size(), 4); // "hp" absent: kept
    QCOMPARE(dout->channel(ZvDoutChannelTypes::relayLP(), 5)->number(), 5);
    QCOMPARE(dout->channel(ZvDoutChannelTypes::relayLP(), 5)->delay(), 500);
    QCOMPARE(dout->channel(ZvDoutChannelTypes::relayLP(), 0)->delay(), 0);
    QCOMPARE(refAppend.count(), 10);
}

void TestOutputs::relayJson()
{
    auto config = makeModuleConfig(3, 0, 0);
    ZvDoutChannelConfig *relay = config->zvConfig()->dout()->channel(ZvDoutChannelTypes::relayHP(), 1);
    // RstEvt has no Valid key, so it loads as invalid, yet its Channel is still read.
    relay->loadConfig(QJsonDocument::fromJson(R"({"Enabled": true, "CustomName": "Trip",
        "NormOpState": "zv_dout_notmstate_en", "InitialState": true, "Latching": true, "Delay": 250,
        "CtlEvt": {"Valid": true, "Channel": 2, "DeviceID": "x"}, "RstEvt": {"Channel": 1}})").object());
    QVERIFY(relay->isEnabled());
    QCOMPARE(relay->normalState(), ZvDoutNormalOpStates::normEnergized());
    QVERIFY(relay->initialState() && relay->isLatching());
    QCOMPARE(relay->delay(), 250);
    QVERIFY(relay->controlEvent()->isValid());
    QCOMPARE(relay->controlEvent()->eventNum(), 2);
    QCOMPARE(relay->controlEvent()->deviceId(), QString("x"));
    QVERIFY(!relay->resetEvent()->isValid());
    QCOMPARE(relay->resetEvent()->eventNum(), 1);

    // This second load resets every absent key. The unrecognised uppercase state id falls back to
    // de-energized, and the non-integer delay 1.5 gives the default of 1000.
    relay->loadConfig(QJsonObject{{"NormOpState", "zv_dout_notmstate_EN"}, {"Delay", 1.5}});
    QCOMPARE(relay->normalState(), ZvDoutNormalOpStates::normDeEnergized());
    QCOMPARE(relay->delay(), 1000);
    QVERIFY(!relay->isEnabled());
    QVERIFY(!relay->controlEvent()->isValid());

    QSignalSpy spy(relay, &DeviceConfigItem::configChanged);
    // Both setters receive the values already held, so they emit nothing. Only setLatching changes
    // state.
    relay->setDelay(1000);
    relay->setNormalState(ZvDoutNormalOpStates::normDeEnergized());
    QCOMPARE(spy.count(), 0);
    relay->setLatching(true);
    QCOMPARE(spy.count(), 1);
}

void TestOutputs::destroyingUnregistersReferences()
{
    auto config = makeModuleConfig(3, 0, 0);
    ZvConfigRefCtl *registry = config->zvConfig()->refCtl();
    QSignalSpy removed(registry, &ZvConfigRefCtl::refRemoved);
    const int registered = int(registry->refs().size());
    QCOMPARE(registered, 10);
    // Destroying the configuration must emit refRemoved once for each of the 10 references.
    config.reset();
    QCOMPARE(removed.count(), registered);
}

void TestOutputs::discreteInputs()
{
    auto config = makeModuleConfig(2, 0, 3);
    ZvDinConfig *din = config->zvConfig()->din();
    QCOMPARE(din->channelCount(), 1);
    din->channel(0)->setCustomName("Door");
    // Three entries grow the inputs from one to three. Channel 0 loses "Door" because its entry
    // has no CustomName, and numbers follow the array positions.
    config->loadConfig(QJsonDocument::fromJson(R"({"DevTypeName": "ZV", "Zv": {"Din": {"Channels": [
        {"Enabled": true}, {"CustomName": "Key"}, {}]}}})").object());
    QCOMPARE(din->channels().size(), 3);
    QVERIFY(din->channel(0)->isEnabled());
    QCOMPARE(din->channel(0)->customName(), QString());
    QCOMPARE(din->channel(1)->customName(), QString("Key"));
    QCOMPARE(din->channel(2)->number(), 2);
}

QTEST_GUILESS_MAIN(TestOutputs)
#include "tst_outputs.moc"
