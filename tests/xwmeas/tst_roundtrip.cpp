/*
 * Checks that a module configuration survives a save-load-save trip through JSON and a clone
 * unchanged. populate pushes channels, sensors, measurements, events with logic schemes, relays
 * and inputs away from their defaults, and bytes renders a configuration as compact JSON so that
 * comparisons are byte-exact. saveLoadSave runs once per module type, plus the unknown type: it
 * saves, loads the bytes into a fresh configuration of the same type, saves again and compares,
 * then loads a second time to show loading is idempotent. cloneIsDeepAndIndependent checks that a
 * clone matches, including values JSON does not carry, and that changing or destroying one side
 * leaves the other intact.
 */
#include <QtTest>

#include "xwmeas/zvacqchannelphasetrigconfig.h"
#include "xwmeas/zvacqchanneltype.h"
#include "xwmeas/zvacqsensorconfig.h"
#include "xwmeas/zvacqsensorcontype.h"
#include "xwmeas/zvconfighystval.h"
#include "xwmeas/zvconfigoptionalval.h"
#include "xwmeas/zvconfigrefctl.h"
#include "xwmeas/zvconfigrefevent.h"
#include "xwmeas/zvconfigrefmeas.h"
#include "xwmeas/zvdinchannelconfig.h"
#include "xwmeas/zvdinconfig.h"
#include "xwmeas/zvdoutchannelconfig.h"
#include "xwmeas/zvdoutconfig.h"
#include "xwmeas/zvdoutnormalopstate.h"
#include "xwmeas/zveventsconfig.h"
#include "xwmeas/zvlogicelementconfigand.h"
#include "xwmeas/zvlogicelementconfigmeascond.h"
#include "xwmeas/zvlogicelementconfignot.h"
#include "xwmeas/zvlogicelementconfigor.h"
#include "xwmeas/zvlogicscheme.h"
#include "xwmeas/zvmeascondtype.h"
#include "xwmeas/zvmeasconfig.h"
#include "xwmeas/zvmeasfilterconfig.h"
#include "xwmeas/zvmeasgroupconfig.h"
#include "xwmeas/zvmeasparametertype.h"
#include "xwmeas/zvmeastype.h"
#include "xwmeas/zvsetpointconditiontype.h"
#include "xwmeas/zvsetpointconfig.h"
#include "zvtestconfig.h"

using namespace XwMeas;
// Registers the type-info pointer with the meta-type system so it can be a QTest data column in
// saveLoadSave_data.
Q_DECLARE_METATYPE(const XwMeas::ZvModuleTypeInfo *)

// Changes every kind of setting away from its default, so that a member
// lost or mangled on the way through JSON shows.
static void populate(ZvModuleConfig &config)
{
    ZvConfig *zv = config.zvConfig();
    // Picked by channel number modulo 4: channel 0 gets vibroAccel, 1 radialVibration, 2
    // phaseTrigger, 3 vibroAccel, 5 radialVibration again.
    const QList<const ZvAcqChannelType *> types{ZvAcqChannelTypes::vibroAccel(), ZvAcqChannelTypes::radialVibration(),
                                                ZvAcqChannelTypes::phaseTrigger(), ZvAcqChannelTypes::vibroAccel()};
    for (ZvAcqChannelConfig *channel : zv->acq()->channels()) {
        const int n = channel->number();
        channel->setType(types.at(n % types.size()));
        // Even-numbered channels are enabled and odd ones disabled, so both states go through
        // JSON.
        channel->setEnabled(n % 2 == 0);
        // The quote and the µ check that escaping and non-ASCII text come back intact.
        channel->setCustomName(QString("Channel \"%1\" µ").arg(n));
        ZvAcqSensorConfig *sensor = channel->sensor();
        sensor->setScaleFactor(sensor->scaleFactor() * 1.25);
        sensor->setValidMax(sensor->validMax() - 0.5);
        sensor->shortCheck()->setValue(2.75);
        // Toggling rather than setting changes the flag whichever default the sensor starts with.
        sensor->openCheck()->setEnabled(!sensor->openCheck()->isEnabled());
        // Only channels that have a phase trigger return one here; the others return null.
        if (channel->phaseTrig()) {
            channel->phaseTrig()->threshold()->setHysteresis(0.3);
            channel->phaseTrig()->setEventsPerRev(3);
        }
        // Only channel 3 gains an extra group, so configurations with and without added groups are
        // both covered.
        if (n == 3)
            channel->addGroup(channel->allowedGroupTypes().last());
        for (ZvMeasConfig *meas : channel->measurements()) {
            meas->setCustomName(QString("m%1").arg(meas->number()));
            // Depends on the measurement number so measurements differ from each other;
            // measurement 2 gets 2.5.
            meas->setMinValue(0.5 + meas->number());
            meas->setMaxValue(90.125);
            meas->setClampValue(-1);
            meas->setChangeThreshold(7);
            meas->setTripMultiplier(1.5);
            meas->setParamType(ZvMeasParameterTypes::peak());
            meas->setDbEnabled(true);
            meas->setDbBase(0.02);
            // Filters are optional per measurement; each frequency is set relative to that
            // filter's own limit so it stays within range.
            if (meas->highPass())
                meas->highPass()->setFrequency(meas->highPass()->minFrequency() + 1.01);
            if (meas->lowPass())
                meas->lowPass()->setFrequency(meas->lowPass()->maxFrequency() - 3);
            meas->alert()->setCondType(ZvSetpointConditionTypes::outOfBand());
            meas->alert()->upper()->setValue(40);
            meas->alert()->under()->setHysteresis(0.5);
            meas->danger()->setCondType(ZvSetpointConditionTypes::above());
            // The fractional digits check that full double precision is kept through JSON.
            meas->danger()->upper()->setValue(60.0001);
        }
    }

    ZvEventsConfig *events = zv->events();
    // Three events: event 0 named, enabled and with a full scheme; event 1 with an empty name and
    // an element added then removed; event 2 disabled with an empty scheme.
    for (int e = 0; e < 3; ++e) {
        ZvEventConfig *event = events->addEvent();
        event->setCustomName(e == 1 ? QString() : QString("Event name %1").arg(e));
        event->setEnabled(e != 2);
        if (e == 2)
            continue; // an empty scheme
        ZvLogicScheme *scheme = event->scheme();
        // insertAtBase returns the base element type, so the cast is needed to set the measurement
        // condition.
        auto *m1 = qobject_cast<ZvLogicElementConfigMeasCond *>(scheme->insertAtBase(ZvLogicElementConfigMeasCond::type()));
        m1->setCondType(ZvMeasCondTypes::changeThreshold());
        m1->measRef()->setChannel(1);
        m1->measRef()->setMeasNum(1);
        m1->measRef()->setMeasType(ZvMeasTypes::voltGap());
        auto *andElement = scheme->insertAtBase(ZvLogicElementConfigAnd::type());
        auto *orElement = scheme->insertAtBase(ZvLogicElementConfigOr::type());
        // A NOT goes into input 1 of the AND, and below a measurement condition goes into input 0
        // of that NOT.
        auto *notElement = scheme->insertAtInput(andElement, 1, ZvLogicElementConfigNot::type());
        auto *m2 = qobject_cast<ZvLogicElementConfigMeasCond *>(
            scheme->insertAtInput(notElement, 0, ZvLogicElementConfigMeasCond::type()));
        m2->setCondType(ZvMeasCondTypes::danger());
        // m2 refers to a measurement on another device by id.
        m2->measRef()->setDeviceId("rovas-123");
        auto *m3 = qobject_cast<ZvLogicElementConfigMeasCond *>(
            scheme->insertAtInput(orElement, 1, ZvLogicElementConfigMeasCond::type()));
        // An invalid reference is stored too, so that state must also round-trip.
        m3->measRef()->setValid(false);
        m3->measRef()->setMeasType(ZvMeasTypes::rotSpeed());
        // Event 1 alone goes through removeElement, so a scheme that has seen a removal is saved
        // and reloaded as well.
        if (e == 1)
            scheme->removeElement(scheme->insertAtInput(orElement, 1, ZvLogicElementConfigNot::type()), 0);
    }

    ZvDoutConfig *dout = zv->dout();
    // High-power and low-power relays are concatenated so both lists get the same settings.
    for (ZvDoutChannelConfig *relay : dout->highPower() + dout->lowPower()) {
        relay->setEnabled(true);
        relay->setCustomName(QString("Relay %1").arg(relay->number()));
        relay->setNormalState(ZvDoutNormalOpStates::normEnergized());
        // Initial state follows the relay number's parity: relay 3 gets 1, relay 4 gets 0.
        relay->setInitialState(relay->number() % 2);
        relay->setLatching(true);
        // Grows with the relay number: relay 3 gets 750.
        relay->setDelay(250 * relay->number());
        relay->controlEvent()->setValid(true);
        // Control and reset refer to events 1 and 2 created above; event 2 is the disabled one
        // with an empty scheme.
        relay->controlEvent()->setEventNum(1);
        relay->resetEvent()->setEventNum(2);
    }
    for (ZvDinChannelConfig *input : zv->din()->channels()) {
        input->setEnabled(true);
        input->setCustomName("Input");
    }
}

// QJsonObject keeps its keys sorted, so two configurations with equal content give equal bytes.
static QByteArray bytes(const ZvModuleConfig &config)
{
    return QJsonDocument(config.toJson()).toJson(QJsonDocument::Compact);
}

class TestRoundTrip : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void saveLoadSave_data();
    void saveLoadSave();
    void cloneIsDeepAndIndependent();
};

void TestRoundTrip::saveLoadSave_data()
{
    QTest::addColumn<const ZvModuleTypeInfo *>("type");
    for (const ZvModuleTypeInfo *type : ZvModuleTypes::all())
        QTest::newRow(type->modificationName().toUtf8()) << type;
    // The unknown type is included so a configuration with no known shape also round-trips.
    QTest::newRow("unknown") << ZvModuleTypes::unknown();
}

void TestRoundTrip::saveLoadSave()
{
    QFETCH(const ZvModuleTypeInfo *, type);

    ZvModuleConfig original;
    // populate walks the channels and relays the configuration holds for its module type, so the
    // type is set first.
    original.setModuleInfo(type);
    populate(original);
    const QByteArray first = bytes(original);

    ZvModuleConfig loaded;
    // The target gets the same type before loading, so it has the same channels to load into.
    loaded.setModuleInfo(type);
    loaded.loadConfig(QJsonDocument::fromJson(first).object());
    QCOMPARE(bytes(loaded), first);
    // References are not compared through the bytes, so their count is checked separately.
    QCOMPARE(loaded.zvConfig()->refCtl()->refs().size(), original.zvConfig()->refCtl()->refs().size());

    // Loading into a configuration that already holds these values changes nothing.
    loaded.loadConfig(QJsonDocument::fromJson(first).object());
    QCOMPARE(bytes(loaded), first);
}

void TestRoundTrip::cloneIsDeepAndIndependent()
{
    // The helper looks the module type up from these codes.
    auto original = makeModuleConfig(2, 1, 0);
    populate(*original);
    ZvAcqSensorConfig *sensor = firstChannel(*original)->sensor();
    sensor->setPhysicalMin(-3.0); // not derivable from the stored members
    original->zvConfig()->setDeviceId("rovas-42");
    const QByteArray before = bytes(*original);

    // clone returns a raw pointer; the unique_ptr owns the copy from here.
    std::unique_ptr<ZvModuleConfig> copy(original->clone());
    QCOMPARE(bytes(*copy), before);
    QCOMPARE(copy->moduleInfo(), original->moduleInfo());
    QCOMPARE(copy->zvConfig()->deviceId(), QString("rovas-42"));
    // physicalMin was set explicitly on the original, and physicalMax must follow on the copy just
    // as it does there.
    QCOMPARE(firstChannel(*copy)->sensor()->physicalMin(), -3.0);
    QCOMPARE(firstChannel(*copy)->sensor()->physicalMax(), sensor->physicalMax());
    QCOMPARE(copy->zvConfig()->refCtl()->refs().size(), original->zvConfig()->refCtl()->refs().size());
    // The id counter must match so elements added later get the same ids on both sides.
    QCOMPARE(copy->zvConfig()->events()->event(0)->scheme()->nextId(),
             original->zvConfig()->events()->event(0)->scheme()->nextId());

    // Independent both ways.
    QSignalSpy originalChanged(original.get(), &DeviceConfig::configChanged);
    firstChannel(*copy)->setCustomName("changed");
    copy->zvConfig()->events()->removeEvent(0);
    QCOMPARE(originalChanged.count(), 0);
    QCOMPARE(bytes(*original), before);
    // Pointer comparison: the copy must hold its own reference objects, not the original's.
    for (ZvConfigRef *ref : copy->zvConfig()->refCtl()->refs())
        QVERIFY(!original->zvConfig()->refCtl()->refs().contains(ref));

    // Destroying the original first shows the copy still works without it.
    original.reset();
    QVERIFY(!bytes(*copy).isEmpty());
}

QTEST_GUILESS_MAIN(TestRoundTrip)
#include "tst_roundtrip.moc"
