#include <QHostAddress>
#include <QTest>

#include "hlconfig/hlconfig.h"
#include "hlconfig/hlconfigchannelzvacq.h"
#include "hlconfig/hlconfigchannelzvmeas.h"
#include "hlconfig/hlconfigchannelzvrefmeas.h"
#include "hlconfig/hlconfigchannelzvrefsctl.h"
#include "hlconfig/hlconfigdevice.h"
#include "hlconfig/hlconfigdevicesctl.h"
#include "hlconfig/hlconfigdevicezv.h"
#include "hlconfig/hlconfigmodificationtracker.h"
#include "hlconfig/hldeviceconfigedit.h"
#include "hlconfig/hldevicepluginregistry.h"
#include "hlconfig/hldevicesconfigopchangeref.h"
#include "hlconfig/hldevicesconfigopsetconfigs.h"
#include "modlink/zvdevicerefipaddr.h"
#include "xwmeas/deviceconfig.h"
#include "xwmeas/zvacqchannelconfig.h"
#include "xwmeas/zvacqchanneltype.h"
#include "xwmeas/zvacqconfig.h"
#include "xwmeas/zvconfig.h"
#include "xwmeas/zvconfigrefmeas.h"
#include "xwmeas/zveventconfig.h"
#include "xwmeas/zveventsconfig.h"
#include "xwmeas/zvlogicelementconfigmeascond.h"
#include "xwmeas/zvlogicscheme.h"
#include "xwmeas/zvmeasconfig.h"
#include "xwmeas/zvmeasgroupconfig.h"
#include "xwmeas/zvmeasgrouptypesingle.h"
#include "xwmeas/zvmeastype.h"
#include "xwmeas/zvmoduleinfo.h"
#include "xwmeas/zvmoduletypes.h"

// A reference names one measurement: its channel, its number and its kind.
// Whatever removes that measurement leaves the reference visibly unbound,
// never bound to whatever measurement takes the number; and the undo of
// such an edit brings back every module it touched, exactly.
namespace {

// TM-62; its variant with high-frequency acceleration is TM-62E.
const XwMeas::ZvModuleTypeInfo *tm62(bool hf = false)
{
    return hf ? XwMeas::moduleTypeFor(2, 1, 0, 0) : XwMeas::moduleTypeFor(2, 0, 3, 0);
}

HLConfigDevice *addModule(HLConfig &doc, const QString &ip, const QString &deviceId, bool hf = false)
{
    XwError err;
    const XwMeas::ZvDeviceRefIpAddr ref(XwMeas::ZvModuleInfo(tm62(hf)), QHostAddress(ip));
    HLConfigDevice *device = doc.devicesCtl()->addDevice(ref, err);
    if (device)
        device->deviceConfig()->zvConfig()->setDeviceId(deviceId);
    return device;
}

XwMeas::ZvConfig *zv(const HLConfigDevice *device)
{
    return device->deviceConfig()->zvConfig();
}

// A new event of `owner` with one condition, bound to `target`.
HLConfigChannelZvRefMeas *conditionOn(HLConfigDevice *owner, HLConfigChannelZvMeas *target)
{
    XwMeas::ZvEventConfig *event = zv(owner)->events()->addEvent();
    auto *cond = qobject_cast<XwMeas::ZvLogicElementConfigMeasCond *>(
        event->scheme()->insertAtBase(XwMeas::ZvLogicElementConfigMeasCond::type()));
    auto *ref = qobject_cast<HLConfigChannelZvRefMeas *>(owner->zvObject()->refsCtl()->refFor(cond->measRef()));
    if (ref && !ref->bindTo(target))
        return nullptr;
    return ref;
}

HLConfigChannelZvMeas *meas(const HLConfigDevice *device, int channel, int number)
{
    return device->zvObject()->acqChannels().at(channel)->measChannels().value(number);
}

} // namespace

class tst_HLConfigReferenceMeaning : public QObject
{
    Q_OBJECT

    HLConfig *m_doc = nullptr;
    HLConfigModificationTracker *m_history = nullptr;

    // Undo, redo, undo, redo: each state the saved document had before.
    void roundTrip(const QByteArray &before, const QByteArray &after)
    {
        QVERIFY(m_history->undo());
        QCOMPARE(m_doc->saveToBytes(), before);
        QVERIFY(m_history->redo());
        QCOMPARE(m_doc->saveToBytes(), after);
        QVERIFY(m_history->undo());
        QCOMPARE(m_doc->saveToBytes(), before);
        QVERIFY(m_history->redo());
        QCOMPARE(m_doc->saveToBytes(), after);
    }

private Q_SLOTS:
    void init()
    {
        m_doc = new HLConfig;
        m_history = HLConfigModificationTracker::instance();
        m_history->attach(m_doc);
    }

    void cleanup()
    {
        m_history->attach(nullptr);
        delete m_doc;
    }

    // An acceleration condition, in its own module and in another one, on a
    // channel whose type changes to one with a rotational speed measurement
    // under the same number.
    void typeChangeUnbindsInsteadOfRetargeting()
    {
        HLConfigDevice *a = addModule(*m_doc, QStringLiteral("10.0.0.1"), QStringLiteral("a"));
        HLConfigDevice *b = addModule(*m_doc, QStringLiteral("10.0.0.2"), QStringLiteral("b"));
        HLConfigChannelZvMeas *accel = meas(b, 0, 0);
        QCOMPARE(accel->measConfig()->type(), XwMeas::ZvMeasTypes::vibroAccel());
        QPointer<HLConfigChannelZvRefMeas> local = conditionOn(b, accel);
        QPointer<HLConfigChannelZvRefMeas> remote = conditionOn(a, accel);
        QVERIFY(local && remote);
        QVERIFY(!remote->isLocal());
        const QByteArray before = m_doc->saveToBytes();

        HLDeviceConfigEdit edit(b, QStringLiteral("Change Type"));
        zv(b)->acq()->channel(0)->setType(XwMeas::ZvAcqChannelTypes::phaseTrigger());
        QVERIFY(edit.commit());
        QCOMPARE(m_history->count(), 1);
        QCOMPARE(meas(b, 0, 0)->measConfig()->type(), XwMeas::ZvMeasTypes::rotSpeed());
        for (HLConfigChannelZvRefMeas *ref : {local.data(), remote.data()}) {
            QVERIFY(!ref->channel());
            QVERIFY(!ref->measRef()->isValid());
            QVERIFY(ref->fullText().isEmpty());
        }
        const QByteArray after = m_doc->saveToBytes();
        roundTrip(before, after);

        // After the undo both conditions name the acceleration again.
        QVERIFY(m_history->undo());
        for (HLConfigDevice *owner : {a, b}) {
            for (HLConfigChannelZvRef *ref : owner->zvObject()->refsCtl()->refs()) {
                if (qobject_cast<HLConfigChannelZvRefMeas *>(ref))
                    QCOMPARE(ref->channel(), meas(b, 0, 0));
            }
        }
        QCOMPARE(meas(b, 0, 0)->measConfig()->type(), XwMeas::ZvMeasTypes::vibroAccel());
    }

    // A reference is offered the measurements of its channel as they come;
    // it takes only one of its own kind.
    void referenceBindsOnlyToItsKind()
    {
        HLConfigDevice *a = addModule(*m_doc, QStringLiteral("10.0.0.1"), QStringLiteral("a"));
        XwMeas::ZvEventConfig *event = zv(a)->events()->addEvent();
        auto *cond = qobject_cast<XwMeas::ZvLogicElementConfigMeasCond *>(
            event->scheme()->insertAtBase(XwMeas::ZvLogicElementConfigMeasCond::type()));
        XwMeas::ZvConfigRefMeas *named = cond->measRef();
        named->setChannel(0);
        named->setMeasNum(1);
        named->setMeasType(XwMeas::ZvMeasTypes::vibroDisp());
        HLConfigChannelZvRef *ref = a->zvObject()->refsCtl()->refFor(named);
        // Measurement 1 of channel 1 is a velocity.
        QCOMPARE(meas(a, 0, 1)->measConfig()->type(), XwMeas::ZvMeasTypes::vibroVel());
        QVERIFY(!ref->channel());
        named->setMeasType(XwMeas::ZvMeasTypes::vibroVel());
        QCOMPARE(ref->channel(), meas(a, 0, 1));
        // A reference of unknown kind (an old file) goes by its number.
        named->setMeasType(XwMeas::ZvMeasTypes::unknown());
        QCOMPARE(ref->channel(), meas(a, 0, 1));
    }

    // Removing a measurement renumbers the later ones; references in other
    // modules follow, and the undo must put those modules back too.
    void removalUndoRestoresFollowersInOtherModules()
    {
        HLConfigDevice *a = addModule(*m_doc, QStringLiteral("10.0.0.1"), QStringLiteral("a"));
        HLConfigDevice *b = addModule(*m_doc, QStringLiteral("10.0.0.2"), QStringLiteral("b"));
        XwMeas::ZvAcqChannelConfig *channel = zv(b)->acq()->channel(0);
        channel->addGroup(XwMeas::ZvMeasGroupTypeSingle::forMeasType(XwMeas::ZvMeasTypes::vibroDisp()));
        // Accel 0, velocity 1, displacement 2; conditions on 0 and 2.
        QPointer<HLConfigChannelZvRefMeas> onRemoved = conditionOn(a, meas(b, 0, 1));
        QPointer<HLConfigChannelZvRefMeas> follower = conditionOn(a, meas(b, 0, 2));
        QVERIFY(onRemoved && follower);
        const QByteArray before = m_doc->saveToBytes();

        HLDeviceConfigEdit edit(b, QStringLiteral("Remove measurements"));
        channel->removeGroup(channel->groups().at(1));
        QVERIFY(edit.commit());
        QCOMPARE(follower->measRef()->measNum(), 1);
        QCOMPARE(follower->channel(), meas(b, 0, 1));
        QVERIFY(!onRemoved->measRef()->isValid());
        const QByteArray after = m_doc->saveToBytes();
        roundTrip(before, after);
    }

    // A configuration read from a module (or taken from a file) replaces the
    // module's: references to measurements it no longer has are unbound in
    // the same modification, those it still has stay bound.
    void replacedConfigurationUnbindsWhatItLost()
    {
        HLConfigDevice *a = addModule(*m_doc, QStringLiteral("10.0.0.1"), QStringLiteral("a"));
        HLConfigDevice *b = addModule(*m_doc, QStringLiteral("10.0.0.2"), QStringLiteral("b"));
        QPointer<HLConfigChannelZvRefMeas> lost = conditionOn(a, meas(b, 0, 1));
        QPointer<HLConfigChannelZvRefMeas> kept = conditionOn(a, meas(b, 1, 0));
        const QByteArray before = m_doc->saveToBytes();

        // The module's configuration with channel 1 as a phase trigger.
        std::unique_ptr<XwMeas::DeviceConfig> read(b->deviceConfig()->clone());
        read->zvConfig()->acq()->channel(0)->setType(XwMeas::ZvAcqChannelTypes::phaseTrigger());
        auto *op = new HLDevicesConfigOpSetConfigs(QStringLiteral("Read"));
        op->addDevice(b, read->toJson());
        QVERIFY(m_history->execute(op));
        QVERIFY(!lost->measRef()->isValid());
        QVERIFY(kept->measRef()->isValid());
        QCOMPARE(kept->channel(), meas(b, 1, 0));
        const QByteArray after = m_doc->saveToBytes();
        roundTrip(before, after);
    }

    // Re-pointed at a module type without high-frequency acceleration, a
    // module loses that measurement; the undo brings it back, and the
    // condition of another module on it, exactly.
    void referenceChangeToAnotherTypeIsUndoneExactly()
    {
        HLConfigDevice *a = addModule(*m_doc, QStringLiteral("10.0.0.1"), QStringLiteral("a"));
        HLConfigDevice *b = addModule(*m_doc, QStringLiteral("10.0.0.2"), QStringLiteral("b"), true);
        XwMeas::ZvAcqChannelConfig *channel = zv(b)->acq()->channel(0);
        QVERIFY(channel->addGroup(XwMeas::ZvMeasGroupTypeSingle::forMeasType(XwMeas::ZvMeasTypes::vibroAccelHf())));
        QPointer<HLConfigChannelZvRefMeas> onHf = conditionOn(a, meas(b, 0, 2));
        QVERIFY(onHf);
        const QByteArray before = m_doc->saveToBytes();

        const XwMeas::ZvDeviceRefIpAddr plain(XwMeas::ZvModuleInfo(tm62()), QHostAddress(QStringLiteral("10.0.0.2")));
        QVERIFY(m_history->execute(new HLDevicesConfigOpChangeRef(b, plain)));
        QCOMPARE(zv(b)->acq()->channel(0)->measurements().size(), 2);
        QVERIFY(!onHf->measRef()->isValid());
        const QByteArray after = m_doc->saveToBytes();
        roundTrip(before, after);
    }
};

QTEST_GUILESS_MAIN(tst_HLConfigReferenceMeaning)
#include "tst_hlconfigreferencemeaning.moc"
