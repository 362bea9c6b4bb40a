/*
 * Tests how a document turns its devices' module configurations into channels and keeps every list
 * of them in step. A device's channel source lists its acquisition channels, each followed by its
 * measurements, then its relays, its discrete input and its events. The channels controller joins
 * the sources of enabled devices in source-list order, and the enabled, discrete and filtered
 * lists follow it through append, remove and move signals. References held by relays and event
 * conditions bind to event or measurement channels in any module that has a device id; they are
 * checked across renumbering, reload, undo and removal.
 */
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include "hlconfig/hlchanneldatatype.h"
#include "hlconfig/hlconfig.h"
#include "hlconfig/hlconfigchanneldatadescr.h"
#include "hlconfig/hlconfigchanneldirection.h"
#include "hlconfig/hlconfigchannelfilterzvacq.h"
#include "hlconfig/hlconfigchannelfilterzvdin.h"
#include "hlconfig/hlconfigchannelfilterzvdout.h"
#include "hlconfig/hlconfigchannelfilterzvevent.h"
#include "hlconfig/hlconfigchannelfilterzvmeas.h"
#include "hlconfig/hlconfigchannelsctl.h"
#include "hlconfig/hlconfigchannelsfilterand.h"
#include "hlconfig/hlconfigchannelsfilterdatatype.h"
#include "hlconfig/hlconfigchannelsfilterdir.h"
#include "hlconfig/hlconfigchannelsfilterenabled.h"
#include "hlconfig/hlconfigchannelsrefdynamiclist.h"
#include "hlconfig/hlconfigchannelssourcelist.h"
#include "hlconfig/hlconfigchannelzvacq.h"
#include "hlconfig/hlconfigchannelzvdin.h"
#include "hlconfig/hlconfigchannelzvdout.h"
#include "hlconfig/hlconfigchannelzvevent.h"
#include "hlconfig/hlconfigchannelzveventsctl.h"
#include "hlconfig/hlconfigchannelzvmeas.h"
#include "hlconfig/hlconfigchannelzvrefevent.h"
#include "hlconfig/hlconfigchannelzvrefmeas.h"
#include "hlconfig/hlconfigchannelzvreffilter.h"
#include "hlconfig/hlconfigchannelzvrefsctl.h"
#include "hlconfig/hlconfigdevice.h"
#include "hlconfig/hlconfigdevicechannelsource.h"
#include "hlconfig/hlconfigdevicesctl.h"
#include "hlconfig/hlconfigdevicezv.h"
#include "hlconfig/hlconfigboundrefs.h"
#include "hlconfig/hlconfigmodificationtracker.h"
#include "hlconfig/hldeviceconfigedit.h"
#include "hlconfig/hldevicepluginregistry.h"
#include "modlink/zvdevicerefipaddr.h"
#include "xwmeas/deviceconfig.h"
#include "xwmeas/zvacqchannelconfig.h"
#include "xwmeas/zvacqconfig.h"
#include "xwmeas/zvacqsensorconfig.h"
#include "xwmeas/zvacqsensortype.h"
#include "xwmeas/zvconfig.h"
#include "xwmeas/zvconfigrefevent.h"
#include "xwmeas/zvconfigrefmeas.h"
#include "xwmeas/zvdinchannelconfig.h"
#include "xwmeas/zvdinconfig.h"
#include "xwmeas/zvdoutchannelconfig.h"
#include "xwmeas/zvdoutchanneltype.h"
#include "xwmeas/zvdoutconfig.h"
#include "xwmeas/zveventconfig.h"
#include "xwmeas/zveventsconfig.h"
#include "xwmeas/zvlogicelementconfigmeascond.h"
#include "xwmeas/zvlogicscheme.h"
#include "xwmeas/zvmeasconfig.h"
#include "xwmeas/zvmeasgroupconfig.h"
#include "xwmeas/zvmoduleinfo.h"
#include "xwmeas/zvmoduletypes.h"

namespace {

// Acquisition module: 4 acquisition channels, 1 discrete input, 2 low-power relays.
const XwMeas::ZvModuleTypeInfo *tm62()
{
    return XwMeas::moduleTypeFor(2, 0, 3, 0);
}

// Relay module: no acquisition and no inputs, 1 low-power and 4 high-power relays.
const XwMeas::ZvModuleTypeInfo *rel()
{
    return XwMeas::moduleTypeFor(3, 0, 0, 0);
}

XwMeas::ZvDeviceRefIpAddr moduleRef(const QString &ip, const XwMeas::ZvModuleTypeInfo *type = tm62())
{
    return XwMeas::ZvDeviceRefIpAddr(XwMeas::ZvModuleInfo(type), QHostAddress(ip));
}

HLConfigDevice *addModule(HLConfig &doc, const QString &ip, const XwMeas::ZvModuleTypeInfo *type = tm62())
{
    XwError err;
    // Looks up the plugin by type name and adds the device through it; on failure it only logs the
    // code and returns whatever addDevice gave, so tests that need the device check it.
    HLConfigDevice *device = doc.devicesCtl()->addDevice(HLDevicePluginRegistry::findByTypeName(QStringLiteral("Rovas-ICP")),
                                                         moduleRef(ip, type), err);
    if (err.isError())
        qWarning() << err.code();
    return device;
}

XwMeas::ZvConfig *zv(const HLConfigDevice *device)
{
    // Shortcut to the module configuration, the object tests edit to drive the channel layer.
    return device->deviceConfig()->zvConfig();
}

// "kind:default name" per channel, which tells every channel of a device apart.
QStringList describe(const QList<HLConfigChannel *> &channels)
{
    QStringList out;
    // Default names repeat across channels of the same kind (ZvInMeas:1 occurs once per
    // acquisition channel), so lists built here are compared in order.
    for (const HLConfigChannel *ch : channels)
        out << ch->typeId() + QLatin1Char(':') + ch->defaultName();
    return out;
}

QList<HLConfigChannel *> channelsOf(const QList<HLConfigDevice *> &devices)
{
    QList<HLConfigChannel *> out;
    // Joins the lists in the given device order, which is the flat list the controller should hold
    // for those devices.
    for (const HLConfigDevice *d : devices)
        out += d->channelSource()->channels();
    return out;
}

QList<HLConfigChannel *> spyChannels(const QSignalSpy &spy, int i = 0)
{
    // Argument 0 of emission i; reading it needs the metatype registered in init.
    return spy.at(i).at(0).value<QList<HLConfigChannel *>>();
}

// A group type the channel allows but does not have yet.
const XwMeas::ZvMeasGroupType *missingGroupType(const XwMeas::ZvAcqChannelConfig *acq)
{
    // Returns the first allowed type that has no group yet, or nullptr when every allowed type is
    // in use.
    for (const XwMeas::ZvMeasGroupType *type : acq->allowedGroupTypes()) {
        bool present = false;
        for (const XwMeas::ZvMeasGroupConfig *group : acq->groups())
            present = present || group->groupType() == type;
        if (!present)
            return type;
    }
    return nullptr;
}

// Accepts what its predicate says; flipping it is a re-evaluation.
class PredicateFilter : public HLConfigChannelsFilter
{
public:
    // Rejects every channel to begin with; a test swaps in a new pred and then calls setModified
    // so the lists that use the filter re-evaluate.
    std::function<bool(const HLConfigChannel *)> pred = [](const HLConfigChannel *) { return false; };
    bool accept(const HLConfigChannel *channel) const override { return pred(channel); }
};

} // namespace

class tst_HLConfigChannels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // init runs before each test; registering the list type lets QSignalSpy store channel-list
        // arguments.
        qRegisterMetaType<QList<HLConfigChannel *>>();
    }

    void sourceOrderIsAcquisitionWithMeasurementsThenRelaysInputsEvents()
    {
        HLConfig doc;
        HLConfigDevice *dev = addModule(doc, QStringLiteral("10.0.0.1"));
        QVERIFY(dev);
        // Two events so that the event block holds more than one channel.
        zv(dev)->events()->addEvent();
        zv(dev)->events()->addEvent();
        // Only two acquisition channels keep their measurements, so the
        // order stays readable.
        for (int i = 2; i < zv(dev)->acq()->channels().size(); ++i) {
            XwMeas::ZvAcqChannelConfig *acq = zv(dev)->acq()->channels().at(i);
            // Removing groups until none remain takes away all of that channel's measurement
            // channels.
            while (!acq->groups().isEmpty())
                acq->removeGroup(acq->groups().last());
        }

        // A TM-62 gives each of its four acquisition channels two measurements; channels 3 and 4
        // lost theirs above. Each measurement follows its own acquisition channel, and relays, the
        // input and events come after.
        const QStringList expected{"ZvInAcq:Channel 1", "ZvInMeas:1", "ZvInMeas:2",
                                   "ZvInAcq:Channel 2", "ZvInMeas:1", "ZvInMeas:2",
                                   "ZvInAcq:Channel 3", "ZvInAcq:Channel 4",
                                   "ZvDout:Low Power Relay 1", "ZvDout:Low Power Relay 2",
                                   "ZvDin:DIN 1", "ZvEvent:1", "ZvEvent:2"};
        QCOMPARE(describe(dev->channelSource()->channels()), expected);
        // With one device, the document's flat list is that device's list.
        QCOMPARE(describe(doc.channelsCtl()->channels()), expected);
        // The device object's per-kind lists count the same channels: 4 acquisition channels, 2
        // relays, 1 input and 2 events.
        QCOMPARE(dev->zvObject()->acqChannels().size(), 4);
        QCOMPARE(dev->zvObject()->doutChannels().size(), 2);
        QCOMPARE(dev->zvObject()->dinChannels().size(), 1);
        QCOMPARE(dev->zvObject()->eventsCtl()->channels().size(), 2);
    }

    void measurementInsertsInNumberOrder()
    {
        HLConfig doc;
        HLConfigDevice *dev = addModule(doc, QStringLiteral("10.0.0.1"));
        XwMeas::ZvAcqChannelConfig *acq = zv(dev)->acq()->channels().first();
        QCOMPARE(acq->measurements().size(), 2);
        // Measurements 1 and 4: the next group's measurement gets number 2
        // (shown as 3) and belongs between them.
        acq->measurements().at(1)->setNumber(3);
        auto *acqChannel = qobject_cast<HLConfigChannelZvAcq *>(dev->channelSource()->channels().first());
        // The channel reports the new number at once: 3, which its name shows as 4.
        QCOMPARE(acqChannel->measChannels().at(1)->channelNumber(), 3);

        QSignalSpy appended(doc.channelsCtl(), &HLConfigChannelsCtl::channelsAppend);
        const XwMeas::ZvMeasGroupType *type = missingGroupType(acq);
        QVERIFY(type);
        // The new group brings exactly one measurement channel.
        acq->addGroup(type);

        // Names show the number plus one, so numbers 0, 2 and 3 appear as 1, 3 and 4.
        const QStringList head{"ZvInAcq:Channel 1", "ZvInMeas:1", "ZvInMeas:3", "ZvInMeas:4", "ZvInAcq:Channel 2"};
        QCOMPARE(describe(dev->channelSource()->channels()).mid(0, 5), head);
        QCOMPARE(describe(doc.channelsCtl()->channels()).mid(0, 5), head);
        QCOMPARE(appended.size(), 1);
        // The new channel is announced alone in one emission, at flat index 2, between the
        // measurements shown as 1 and 4.
        QCOMPARE(spyChannels(appended), QList<HLConfigChannel *>{doc.channelsCtl()->channels().at(2)});

        // Removing a group takes its measurement's channel out of both lists.
        QSignalSpy removed(doc.channelsCtl(), &HLConfigChannelsCtl::channelsRemoved);
        // After the first group goes, the remaining measurements are shown as 2 and 3 instead of 3
        // and 4: the numbers after the removed one move down by one.
        acq->removeGroup(acq->groups().first());
        QCOMPARE(removed.size(), 1);
        QCOMPARE(describe(doc.channelsCtl()->channels()).mid(0, 4),
                 (QStringList{"ZvInAcq:Channel 1", "ZvInMeas:2", "ZvInMeas:3", "ZvInAcq:Channel 2"}));
        // The document list still matches the device's list, so no stale channel remains.
        QCOMPARE(doc.channelsCtl()->channels(), channelsOf({dev}));
    }

    void disabledDeviceHasNoChannelsUntilEnabled()
    {
        // Three devices are saved from a scratch document so that the second can be disabled in
        // the JSON before loading.
        QByteArray bytes;
        {
            HLConfig doc;
            addModule(doc, QStringLiteral("10.0.0.1"));
            addModule(doc, QStringLiteral("10.0.0.2"));
            addModule(doc, QStringLiteral("10.0.0.3"));
            bytes = doc.saveToBytes();
        }
        QJsonObject root = QJsonDocument::fromJson(bytes).object();
        QJsonObject devicesCtl = root.value("ConfigDevicesCtl").toObject();
        QJsonArray devices = devicesCtl.value("Devices").toArray();
        QJsonObject second = devices.at(1).toObject();
        QJsonObject config = second.value("Config").toObject();
        // Enabled false inside Config makes the device load disabled.
        config.insert("Enabled", false);
        second.insert("Config", config);
        devices.replace(1, second);
        devicesCtl.insert("Devices", devices);
        root.insert("ConfigDevicesCtl", devicesCtl);

        HLConfig doc;
        XwError err;
        doc.loadFromBytes(QJsonDocument(root).toJson(QJsonDocument::Compact), err);
        QVERIFY(err.isSuccess());
        const QList<HLConfigDevice *> all = doc.devicesCtl()->allDevices();
        QCOMPARE(all.size(), 3);
        QVERIFY(!all.at(1)->isEnabled());
        HLConfigChannelsCtl *ctl = doc.channelsCtl();
        // The disabled device's channels are left out of the document list.
        QCOMPARE(ctl->channels(), channelsOf({all.at(0), all.at(2)}));
        // The disabled device still builds its own channels, ready to join when it is enabled.
        QVERIFY(!all.at(1)->channelSource()->channels().isEmpty());

        QSignalSpy appended(ctl, &HLConfigChannelsCtl::channelsAppend);
        // Enabling puts its whole block back between the first and third devices in a single
        // emission.
        all.at(1)->setEnabled(true);
        QCOMPARE(ctl->channels(), channelsOf(all));
        QCOMPARE(appended.size(), 1);
        QCOMPARE(spyChannels(appended), all.at(1)->channelSource()->channels());

        QSignalSpy removed(ctl, &HLConfigChannelsCtl::channelsRemoved);
        // Disabling the first device takes its block out in a single emission as well.
        all.at(0)->setEnabled(false);
        QCOMPARE(ctl->channels(), channelsOf({all.at(1), all.at(2)}));
        QCOMPARE(removed.size(), 1);
        QCOMPARE(spyChannels(removed), all.at(0)->channelSource()->channels());
    }

    void channelEnableStateFollowsItsItem()
    {
        HLConfig doc;
        HLConfigDevice *dev = addModule(doc, QStringLiteral("10.0.0.1"));
        HLConfigChannelsCtl *ctl = doc.channelsCtl();
        XwMeas::ZvAcqChannelConfig *acq = zv(dev)->acq()->channels().first();
        auto *acqChannel = qobject_cast<HLConfigChannelZvAcq *>(dev->channelSource()->channels().first());
        // A new acquisition channel starts disabled, so it is not in enabledChannels.
        QVERIFY(!acqChannel->enabledState());
        QVERIFY(!ctl->enabledChannels().contains(acqChannel));

        QSignalSpy enabledAppend(ctl, &HLConfigChannelsCtl::enabledChannelsAppend);
        QSignalSpy modified(acqChannel, &HLStoredObject::modified);
        // Enabling the acquisition item enables its channel and both of its measurement channels.
        acq->setEnabled(true);
        QVERIFY(acqChannel->enabledState());
        QVERIFY(modified.size() >= 1);
        // The channel and its two measurements.
        QCOMPARE(enabledAppend.size(), 3);
        // Only the set of channels that entered is compared, not how they were spread over the
        // three emissions.
        QSet<HLConfigChannel *> entered;
        for (int i = 0; i < enabledAppend.size(); ++i)
            entered += QSet<HLConfigChannel *>(spyChannels(enabledAppend, i).cbegin(), spyChannels(enabledAppend, i).cend());
        QCOMPARE(entered, (QSet<HLConfigChannel *>{acqChannel, acqChannel->measChannels().at(0),
                                                   acqChannel->measChannels().at(1)}));
        QVERIFY(acqChannel->measChannels().first()->enabledState());
        QVERIFY(ctl->enabledChannels().contains(acqChannel->measChannels().first()));

        const QList<HLConfigChannel *> flat = ctl->channels();
        QSignalSpy enabledRemoved(ctl, &HLConfigChannelsCtl::enabledChannelsRemoved);
        QSignalSpy removed(ctl, &HLConfigChannelsCtl::channelsRemoved);
        // Disabling gives three removals from the enabled lists, one of them holding the
        // acquisition channel alone; the flat list holds channels whatever their state, so nothing
        // leaves it.
        acq->setEnabled(false);
        QCOMPARE(enabledRemoved.size(), 3);
        bool acqLeft = false;
        for (int i = 0; i < enabledRemoved.size(); ++i)
            acqLeft = acqLeft || spyChannels(enabledRemoved, i) == QList<HLConfigChannel *>{acqChannel};
        QVERIFY(acqLeft);
        QCOMPARE(removed.size(), 0);
        QCOMPARE(ctl->channels(), flat);
        // allEnabledChannelsRef follows the same state as enabledChannels.
        QVERIFY(!ctl->allEnabledChannelsRef()->channels().contains(acqChannel));

        // Any other change of the item still reaches the channel and the document.
        QSignalSpy docModified(&doc, &HLStoredObject::modified);
        modified.clear();
        // A rename is reported exactly once on the channel and at least once on the document.
        acq->setCustomName(QStringLiteral("Pump bearing"));
        QCOMPARE(modified.size(), 1);
        QVERIFY(docModified.size() >= 1);
    }

    void kindsDirectionsAndDataTypes()
    {
        HLConfig doc;
        HLConfigDevice *dev = addModule(doc, QStringLiteral("10.0.0.1"));
        zv(dev)->events()->addEvent();
        HLConfigDeviceZv *zvObj = dev->zvObject();
        HLConfigChannel *acq = zvObj->acqChannels().first();
        HLConfigChannel *meas = zvObj->acqChannels().first()->measChannels().first();
        HLConfigChannel *event = zvObj->eventsCtl()->channels().first();
        HLConfigChannel *dout = zvObj->doutChannels().first();
        HLConfigChannel *din = zvObj->dinChannels().first();

        // Acquisition, measurement and event channels are inputs; the test expects the discrete
        // input channel to count as an output, so isInput is false for it.
        HLConfigChannelsFilterDir input(HLConfigChannelDirection::input());
        HLConfigChannelsFilterDir output(HLConfigChannelDirection::output());
        QVERIFY(input.accept(acq) && input.accept(meas) && input.accept(event));
        QVERIFY(!input.accept(din));
        QVERIFY(output.accept(din) && output.accept(dout));
        QVERIFY(!din->isInput());

        // Relays and the discrete input share the discrete data type, while events have their own
        // zvEvent type.
        HLConfigChannelsFilterDataType discrete(HLChannelDataType::discrete());
        QVERIFY(discrete.accept(din) && discrete.accept(dout));
        QVERIFY(!discrete.accept(event));
        QCOMPARE(event->dataDescr()->dataType(), HLChannelDataType::zvEvent());
        QCOMPARE(acq->dataDescr()->dataType()->key(), QStringLiteral("chtype_zv_acq"));
        QCOMPARE(meas->dataDescr()->dataType()->name(), QStringLiteral("Measurement Channel"));
        QCOMPARE(HLConfigChannelDirection::output()->key(), QStringLiteral("dir_out"));
        // A relay's range ends at 1.0; an acquisition channel takes its top value and unit from
        // its sensor and steps by 0.05.
        QCOMPARE(dout->dataDescr()->maxValue(), 1.0);
        const XwMeas::ZvAcqSensorConfig *sensor = zv(dev)->acq()->channels().first()->sensor();
        QCOMPARE(acq->dataDescr()->maxValue(), sensor->physicalMax());
        QCOMPARE(acq->dataDescr()->valueUnit(), sensor->sensorType()->physicalUnit());
        QCOMPARE(acq->dataDescr()->step(), 0.05);

        const QList<HLConfigChannel *> all{acq, meas, event, dout, din};
        HLConfigChannelFilterZvAcq acqFilter;
        HLConfigChannelFilterZvMeas measFilter;
        HLConfigChannelFilterZvEvent eventFilter;
        HLConfigChannelFilterZvDout doutFilter;
        HLConfigChannelFilterZvDin dinFilter;
        // Filters and channels share one order, so each filter must accept exactly the channel at
        // its own index: f == c.
        const QList<const HLConfigChannelsFilter *> filters{&acqFilter, &measFilter, &eventFilter, &doutFilter, &dinFilter};
        for (int f = 0; f < filters.size(); ++f) {
            for (int c = 0; c < all.size(); ++c)
                QCOMPARE(filters.at(f)->accept(all.at(c)), f == c);
        }
        // A relay filter given the high-power type rejects the low-power relay.
        HLConfigChannelFilterZvDout highPower(XwMeas::ZvDoutChannelTypes::relayHP());
        QVERIFY(!highPower.accept(dout));

        // An enabled input is left out of the input-discrete reference even so.
        zv(dev)->din()->channels().first()->setEnabled(true);
        zv(dev)->dout()->lowPower().first()->setEnabled(true);
        // With the input and the first relay enabled, outputDiscreteRef lists the relay and then
        // the input, in source order.
        QVERIFY(!doc.channelsCtl()->inputDiscreteRef()->channels().contains(din));
        QCOMPARE(doc.channelsCtl()->outputDiscreteRef()->channels(), (QList<HLConfigChannel *>{dout, din}));
    }

    void meaurementDescriptionFollowsItsRange()
    {
        HLConfig doc;
        HLConfigDevice *dev = addModule(doc, QStringLiteral("10.0.0.1"));
        HLConfigChannelZvMeas *meas = dev->zvObject()->acqChannels().first()->measChannels().first();
        HLConfigChannelDataDescr *descr = meas->dataDescr();
        // The description takes its unit from the measurement configuration.
        QCOMPARE(descr->valueUnit(), meas->measConfig()->unit());
        QSignalSpy range(descr, &HLConfigChannelDataDescr::valueRangeChanged);
        // Changing the top of the range emits valueRangeChanged once and updates maxValue; the
        // rename that follows does not emit it.
        meas->measConfig()->setMaxValue(77.0);
        QCOMPARE(range.size(), 1);
        QCOMPARE(descr->maxValue(), 77.0);
        meas->measConfig()->setCustomName(QStringLiteral("x"));
        QCOMPARE(range.size(), 1);
    }

    void namesAndConfigKey()
    {
        HLConfig doc;
        addModule(doc, QStringLiteral("10.0.0.1"));
        addModule(doc, QStringLiteral("10.0.0.2"));
        HLConfigDevice *third = addModule(doc, QStringLiteral("10.0.0.3"));
        // The third device added, so its instance text is Device3.
        QCOMPARE(third->instanceText(), QStringLiteral("Device3"));
        HLConfigChannel *acq = third->channelSource()->channels().first();
        QCOMPARE(acq->instanceName(), QStringLiteral("ZvInAcq1"));
        // The key joins the device's instance text and the channel's instance name: ch_dev_ +
        // Device3 + _chinst_ + ZvInAcq1.
        QCOMPARE(acq->configKey(), QStringLiteral("ch_dev_Device3_chinst_ZvInAcq1"));

        const QString where = third->displayName();
        QCOMPARE(acq->shortName(), QStringLiteral("Channel 1"));
        // Without custom names, the display name is the device's display name, a full stop and a
        // space, then the short name.
        QCOMPARE(acq->displayName(), where + ". Channel 1");
        QCOMPARE(acq->fullName(), where + ". Channel 1");
        third->setCustomName(QStringLiteral("Fan"));
        QCOMPARE(acq->displayName(), QStringLiteral("Fan. Channel 1"));
        acq->setCustomName(QStringLiteral("Inlet"));
        // A channel's own custom name replaces the whole display name, and fullName joins it to
        // the default display name as custom || default.
        QCOMPARE(acq->displayName(), QStringLiteral("Inlet"));
        QCOMPARE(acq->fullName(), QStringLiteral("Inlet || Fan. Channel 1"));

        QJsonObject json;
        acq->save(json);
        // save writes only the key and the custom name.
        QCOMPARE(json, (QJsonObject{{"ConfigKey", "ch_dev_Device3_chinst_ZvInAcq1"}, {"CustomName", "Inlet"}}));
        XwError err;
        HLConfigChannel *other = third->channelSource()->channels().at(1);
        // An empty ConfigKey leaves the computed key, here the first measurement's; a non-empty
        // key is taken as it stands.
        other->load(QJsonObject{{"ConfigKey", ""}, {"CustomName", "Probe"}}, err);
        QCOMPARE(other->configKey(), QStringLiteral("ch_dev_Device3_chinst_ZvInMeas1"));
        QCOMPARE(other->customName(), QStringLiteral("Probe"));
        other->load(QJsonObject{{"ConfigKey", "kept"}}, err);
        QCOMPARE(other->configKey(), QStringLiteral("kept"));
    }

    void removingAndRepointingKeepsSourceOrder()
    {
        HLConfig doc;
        HLConfigDevice *a = addModule(doc, QStringLiteral("10.0.0.1"));
        HLConfigDevice *b = addModule(doc, QStringLiteral("10.0.0.2"));
        HLConfigDevice *c = addModule(doc, QStringLiteral("10.0.0.3"));
        HLConfigChannelsCtl *ctl = doc.channelsCtl();
        QCOMPARE(ctl->channels(), channelsOf({a, b, c}));

        QSignalSpy moved(ctl, &HLConfigChannelsCtl::channelsMoved);
        QSignalSpy removed(ctl, &HLConfigChannelsCtl::channelsRemoved);
        QSignalSpy appended(ctl, &HLConfigChannelsCtl::channelsAppend);
        XwError err;
        // Pointing the first device at another address keeps its source first and its channels in
        // place, with no channel signals.
        doc.devicesCtl()->changeDeviceRef(a, moduleRef(QStringLiteral("10.0.0.9")), err);
        QVERIFY(err.isSuccess());
        QCOMPARE(doc.devicesCtl()->channelsSourceList()->sources().first(), a->channelSource());
        QCOMPARE(ctl->channels(), channelsOf({a, b, c}));
        QCOMPARE(moved.size(), 0);
        QCOMPARE(removed.size(), 0);
        QCOMPARE(appended.size(), 0);

        // A moved source takes its block along.
        HLConfigChannelsSourceList *sources = doc.devicesCtl()->channelsSourceList();
        // Moving one source from index 2 to 0 gives c, a, b, announced as one move that carries
        // c's block; the second call puts it back.
        sources->moveChannelSrc(2, 0, 1);
        QCOMPARE(ctl->channels(), channelsOf({c, a, b}));
        QCOMPARE(moved.size(), 1);
        QCOMPARE(spyChannels(moved), c->channelSource()->channels());
        sources->moveChannelSrc(0, 2, 1);
        QCOMPARE(ctl->channels(), channelsOf({a, b, c}));

        const QList<HLConfigChannel *> bChannels = b->channelSource()->channels();
        // Removing b gives one removal holding exactly the channels it had, which were captured
        // beforehand.
        doc.devicesCtl()->removeDevice(b);
        QCOMPARE(removed.size(), 1);
        QCOMPARE(spyChannels(removed), bChannels);
        QCOMPARE(ctl->channels(), channelsOf({a, c}));

        // A new device's block goes at the end.
        HLConfigDevice *d = addModule(doc, QStringLiteral("10.0.0.4"));
        QCOMPARE(ctl->channels(), channelsOf({a, c, d}));
        // clear empties both the flat list and the enabled list.
        doc.clear();
        QVERIFY(ctl->channels().isEmpty());
        QVERIFY(ctl->allEnabledChannelsRef()->channels().isEmpty());
    }

    void moduleTypeChangeBringsNewChannels()
    {
        HLConfig doc;
        // The relay module has only relay outputs: one low-power and four high-power.
        HLConfigDevice *dev = addModule(doc, QStringLiteral("10.0.0.1"), rel());
        QCOMPARE(describe(dev->channelSource()->channels()),
                 (QStringList{"ZvDout:Low Power Relay 1", "ZvDout:High Power Relay 1", "ZvDout:High Power Relay 2",
                              "ZvDout:High Power Relay 3", "ZvDout:High Power Relay 4"}));
        zv(dev)->events()->addEvent();

        XwError err;
        // Changing the reference to a TM-62 keeps the device and rebuilds its channels: four
        // acquisition channels appear, the second low-power relay goes after the first and before
        // the high-power ones, and the earlier event stays last after the input.
        doc.devicesCtl()->changeDeviceRef(dev, moduleRef(QStringLiteral("10.0.0.1"), tm62()), err);
        QVERIFY(err.isSuccess());
        const QStringList now = describe(dev->channelSource()->channels());
        QCOMPARE(now.count("ZvInAcq:Channel 1"), 1);
        QCOMPARE(now.filter("ZvInAcq").size(), 4);
        const qsizetype lp2 = now.indexOf("ZvDout:Low Power Relay 2");
        QVERIFY(lp2 > now.indexOf("ZvDout:Low Power Relay 1"));
        QVERIFY(lp2 < now.indexOf("ZvDout:High Power Relay 1"));
        QCOMPARE(now.last(), QStringLiteral("ZvEvent:1"));
        QCOMPARE(now.at(now.size() - 2), QStringLiteral("ZvDin:DIN 1"));
        QVERIFY(now.indexOf("ZvInAcq:Channel 4") < now.indexOf("ZvDout:Low Power Relay 1"));
        // The document list picks up the rebuilt list.
        QCOMPARE(doc.channelsCtl()->channels(), dev->channelSource()->channels());
    }

    void dynamicListReportsReevaluationInOneBatch()
    {
        HLConfig doc;
        HLConfigDevice *a = addModule(doc, QStringLiteral("10.0.0.1"));
        HLConfigDevice *b = addModule(doc, QStringLiteral("10.0.0.2"));
        // The filter rejects everything at first, so the list starts empty.
        auto *filter = new PredicateFilter;
        HLConfigChannelsRefDynamicList list(doc.channelsCtl()->allChannelsRef(), {filter});
        QVERIFY(list.channels().isEmpty());
        QSignalSpy appended(&list, &HLConfigChannelsRef::channelsAppend);
        QSignalSpy removed(&list, &HLConfigChannelsRef::channelsRemoved);

        filter->pred = [](const HLConfigChannel *ch) { return ch->typeId() == HLConfigChannelZvMeas::typeIdentifier(); };
        // setModified makes the list re-evaluate: 2 devices × 4 channels × 2 measurements give 16
        // channels, appended in a single batch.
        filter->setModified();
        QCOMPARE(appended.size(), 1);
        const QList<HLConfigChannel *> meas = spyChannels(appended);
        QCOMPARE(meas.size(), 16);
        QCOMPARE(list.channels(), meas);

        // The whole block of a device leaves at once.
        b->setEnabled(false);
        // Disabling b takes its 8 measurement channels out in one emission, leaving a's first 8.
        QCOMPARE(removed.size(), 1);
        QCOMPARE(spyChannels(removed).size(), 8);
        QCOMPARE(list.channels(), meas.mid(0, 8));

        filter->pred = [](const HLConfigChannel *ch) { return ch->typeId() == HLConfigChannelZvAcq::typeIdentifier(); };
        // The new pred removes a's 8 measurements in one batch and appends a's 4 acquisition
        // channels in another; b stays out because it is disabled.
        filter->setModified();
        QCOMPARE(removed.size(), 2);
        QCOMPARE(spyChannels(removed, 1), meas.mid(0, 8));
        QCOMPARE(appended.size(), 2);
        QCOMPARE(spyChannels(appended, 1), QList<HLConfigChannel *>(a->zvObject()->acqChannels().cbegin(),
                                                                    a->zvObject()->acqChannels().cend()));

        // An "and" of no filters accepts everything, and passes modified() on.
        auto *all = new HLConfigChannelsFilterAnd;
        HLConfigChannelsRefDynamicList everything(doc.channelsCtl()->allChannelsRef(), {all});
        QCOMPARE(everything.channels(), doc.channelsCtl()->channels());
        // A list with no source and no filters can also be built.
        HLConfigChannelsRefDynamicList clone(nullptr, {});
        // clone(nullptr) gives a list with the same channels, owned here by unique_ptr.
        std::unique_ptr<HLConfigChannelsRef> copy(everything.clone(nullptr));
        QCOMPARE(copy->channels(), everything.channels());
    }

    void derivedListsKeepTheDocumentOrder()
    {
        // Each device i = 1..4 gets its input enabled unless i = 2, low-power relay i % 2 enabled
        // (1, 0, 1, 0), acquisition channel i % 4 enabled (1, 2, 3, 0), and one event.
        QByteArray bytes;
        {
            HLConfig doc;
            for (int i = 1; i <= 4; ++i) {
                HLConfigDevice *dev = addModule(doc, QStringLiteral("10.0.0.%1").arg(i));
                zv(dev)->din()->channels().first()->setEnabled(i != 2);
                zv(dev)->dout()->lowPower().at(i % 2)->setEnabled(true);
                zv(dev)->acq()->channels().at(i % 4)->setEnabled(true);
                zv(dev)->events()->addEvent();
            }
            bytes = doc.saveToBytes();
        }
        HLConfig doc;
        HLConfigChannelsCtl *ctl = doc.channelsCtl();
        auto *filter = new PredicateFilter;
        // The filtered list keeps every channel except events.
        filter->pred = [](const HLConfigChannel *ch) { return ch->typeId() != HLConfigChannelZvEvent::typeIdentifier(); };
        HLConfigChannelsRefDynamicList list(ctl->allChannelsRef(), {filter});
        HLConfigChannelsRef *discrete = ctl->outputDiscreteRef();
        // Every derived list against the flat list, recomputed from scratch.
        const auto mismatch = [&]() -> QString {
            // Rebuilds every expected list in a single pass over the flat list; disabled channels
            // still count for the filter but not for the enabled lists.
            QList<HLConfigChannel *> accepted, enabled, enabledDiscrete;
            for (HLConfigChannel *ch : ctl->channels()) {
                if (filter->accept(ch))
                    accepted << ch;
                if (!ch->enabledState())
                    continue;
                enabled << ch;
                // Relays and the input both qualify as discrete outputs.
                if (ch->direction() == HLConfigChannelDirection::output() && ch->dataType() == HLChannelDataType::discrete())
                    enabledDiscrete << ch;
            }
            if (list.channels() != accepted)
                return QStringLiteral("filtered list");
            if (ctl->enabledChannels() != enabled || ctl->allEnabledChannelsRef()->channels() != enabled)
                return QStringLiteral("enabled channels");
            if (discrete->channels() != enabledDiscrete)
                return QStringLiteral("discrete outputs");
            // An empty expected discrete list also counts as a mismatch, so the checks cannot pass
            // with nothing enabled.
            return enabledDiscrete.isEmpty() ? QStringLiteral("nothing enabled") : QString();
        };
        XwError err;
        // The lists exist before the load, so they can only fill through the controller's signals.
        doc.loadFromBytes(bytes, err);
        QVERIFY(err.isSuccess());
        QList<HLConfigDevice *> devs = doc.devicesCtl()->allDevices();
        QCOMPARE(devs.size(), 4);
        QCOMPARE(mismatch(), QString());

        // Channels added within the first device, not at the end.
        XwMeas::ZvAcqChannelConfig *acq = zv(devs.at(0))->acq()->channels().at(1);
        acq->setEnabled(true);
        // Enabling the first device's channel 2 and adding a group places the new channels inside
        // that device's block, not at the end.
        acq->addGroup(missingGroupType(acq));
        QCOMPARE(mismatch(), QString());
        // A device in the middle leaves and comes back; the last moves first.
        devs.at(1)->setEnabled(false);
        QCOMPARE(mismatch(), QString());
        devs.at(1)->setEnabled(true);
        QCOMPARE(mismatch(), QString());
        // Moves the fourth source to the front.
        doc.devicesCtl()->channelsSourceList()->moveChannelSrc(3, 0, 1);
        QCOMPARE(mismatch(), QString());
        // The first, the last and a middle device go.
        doc.devicesCtl()->removeDevice(devs.at(3));
        QCOMPARE(mismatch(), QString());
        doc.devicesCtl()->removeDevice(devs.at(2));
        QCOMPARE(mismatch(), QString());
        // A device added after the removals goes at the end, with its input enabled so the
        // discrete list changes as well.
        HLConfigDevice *added = addModule(doc, QStringLiteral("10.0.0.9"));
        zv(added)->din()->channels().first()->setEnabled(true);
        QCOMPARE(mismatch(), QString());
        doc.devicesCtl()->removeDevice(devs.at(1));
        QCOMPARE(mismatch(), QString());

        // Loading again first clears the document, from its first device on.
        doc.loadFromBytes(bytes, err);
        QVERIFY(err.isSuccess());
        QCOMPARE(doc.devicesCtl()->allDevices().size(), 4);
        QCOMPARE(mismatch(), QString());
        // clear also empties lists built outside the controller.
        doc.clear();
        QVERIFY(list.channels().isEmpty());
        QVERIFY(discrete->channels().isEmpty());
        QVERIFY(ctl->enabledChannels().isEmpty());
    }

    void enabledListFollowsChannelState()
    {
        HLConfig doc;
        HLConfigDevice *dev = addModule(doc, QStringLiteral("10.0.0.1"));
        // Each source has its own enabled list, empty at first.
        HLConfigChannelsRef *enabled = dev->channelSource()->enabledChannelsRef();
        QVERIFY(enabled->channels().isEmpty());
        QSignalSpy appended(enabled, &HLConfigChannelsRef::channelsAppend);
        zv(dev)->din()->channels().first()->setEnabled(true);
        QCOMPARE(appended.size(), 1);
        QCOMPARE(enabled->channels(), QList<HLConfigChannel *>{dev->zvObject()->dinChannels().first()});
        // Enabling acquisition channel 2 adds it and its two measurements ahead of the input: 1 +
        // 3 = 4 channels in source order.
        zv(dev)->acq()->channels().at(1)->setEnabled(true);
        QCOMPARE(enabled->channels().size(), 4);
        QCOMPARE(enabled->channels().first(), dev->zvObject()->acqChannels().at(1));
        QCOMPARE(enabled->channels().last(), dev->zvObject()->dinChannels().first());
    }

    void eventReferenceTexts()
    {
        HLConfig doc;
        HLConfigDevice *a = addModule(doc, QStringLiteral("10.0.0.1"));
        HLConfigDevice *b = addModule(doc, QStringLiteral("10.0.0.2"));
        // b gets an explicit device id so that references to it can name it.
        zv(b)->setDeviceId(QStringLiteral("rovas-b"));
        zv(a)->events()->addEvent();
        XwMeas::ZvEventConfig *bEvent = zv(b)->events()->addEvent();
        XwMeas::ZvDoutChannelConfig *relay = zv(a)->dout()->lowPower().first();
        // refFor maps the relay's control event reference to its reference object in a's module.
        auto *control = qobject_cast<HLConfigChannelZvRefEvent *>(a->zvObject()->refsCtl()->refFor(relay->controlEvent()));
        QVERIFY(control);
        // While unbound it has no channel and an empty text.
        QVERIFY(!control->channel());
        QCOMPARE(control->fullText(), QString());

        QSignalSpy detected(control, &HLConfigChannelZvRef::channelDetected);
        // Binding to an event of the same module leaves the stored device id empty, reports
        // channelDetected once and shows <Local> in the text.
        QVERIFY(control->bindTo(a->zvObject()->eventsCtl()->channels().first()));
        QCOMPARE(relay->controlEvent()->deviceId(), QString());
        QCOMPARE(detected.size(), 1);
        QCOMPARE(control->channel(), a->zvObject()->eventsCtl()->channels().first());
        QCOMPARE(control->fullText(), QStringLiteral("<Local>, Event 1"));
        QSignalSpy params(control, &HLConfigChannelZvRef::channelParamsChanged);
        // Renaming the event emits channelParamsChanged and adds the name after a colon.
        zv(a)->events()->events().first()->setCustomName(QStringLiteral("Pump"));
        QVERIFY(params.size() >= 1);
        QCOMPARE(control->fullText(), QStringLiteral("<Local>, Event 1: Pump"));

        // A module without a device identifier cannot be named: binding to
        // its event would point the relay at its own module's event.
        HLConfigDevice *c = addModule(doc, QStringLiteral("10.0.0.3"));
        zv(c)->events()->addEvent();
        // The id is emptied after the event is added, so c has no id when the bind is tried.
        zv(c)->setDeviceId(QString());
        // The refused bind leaves the earlier binding as it was.
        QVERIFY(!control->bindTo(c->zvObject()->eventsCtl()->channels().first()));
        QCOMPARE(control->channel(), a->zvObject()->eventsCtl()->channels().first());

        // Another module's event: its device text, then its identifier once it is gone.
        QVERIFY(control->bindTo(b->zvObject()->eventsCtl()->channels().first()));
        // Binding to b stores b's id in the relay's reference.
        QCOMPARE(relay->controlEvent()->deviceId(), QStringLiteral("rovas-b"));
        QCOMPARE(control->channel(), b->zvObject()->eventsCtl()->channels().first());
        QCOMPARE(control->fullText(), b->zvObject()->deviceText() + QStringLiteral(", Event 1"));
        QVERIFY(b->zvObject()->deviceText().endsWith(QStringLiteral(" (IP: 10.0.0.2)")));
        QSignalSpy lost(control, &HLConfigChannelZvRef::channelRemoved);
        // Removing b's event emits channelRemoved once; with no channel left, the text falls back
        // to the stored id and event number.
        zv(b)->events()->removeEvent(bEvent);
        QCOMPARE(lost.size(), 1);
        QVERIFY(!control->channel());
        QCOMPARE(control->fullText(), QStringLiteral("rovas-b, Event 1"));

        // unbind clears the text, and an acquisition channel cannot be bound to an event
        // reference.
        control->unbind();
        QCOMPARE(control->fullText(), QString());
        QVERIFY(!control->bindTo(a->zvObject()->acqChannels().first()));
    }

    // Every module of the document can be named by a reference of another:
    // its identifier is its instance text, and a saved and loaded document
    // resolves the reference to the same module's event again.
    void crossModuleReferenceSurvivesReload()
    {
        HLConfig doc;
        HLConfigDevice *a = addModule(doc, QStringLiteral("10.0.0.1"));
        HLConfigDevice *b = addModule(doc, QStringLiteral("10.0.0.2"));
        // Without setDeviceId, a module's id is its instance text.
        QCOMPARE(zv(b)->deviceId(), b->instanceText());
        zv(b)->events()->addEvent();
        zv(b)->events()->addEvent();
        XwMeas::ZvDoutChannelConfig *relay = zv(a)->dout()->lowPower().first();
        auto *control = qobject_cast<HLConfigChannelZvRefEvent *>(a->zvObject()->refsCtl()->refFor(relay->controlEvent()));
        // Binds to b's second event, stored under b's instance text.
        QVERIFY(control->bindTo(b->zvObject()->eventsCtl()->channels().at(1)));
        QCOMPARE(relay->controlEvent()->deviceId(), b->instanceText());

        HLConfig loaded;
        XwError err;
        // The loaded devices are new objects, so the reference is looked up again in the loaded
        // document.
        loaded.loadFromBytes(doc.saveToBytes(), err);
        QVERIFY(!err.isError());
        const QList<HLConfigDevice *> devices = loaded.devicesCtl()->devices();
        QCOMPARE(devices.size(), 2);
        QCOMPARE(zv(devices.at(1))->deviceId(), b->instanceText());
        XwMeas::ZvDoutChannelConfig *loadedRelay = zv(devices.at(0))->dout()->lowPower().first();
        auto *loadedControl = qobject_cast<HLConfigChannelZvRefEvent *>(
            devices.at(0)->zvObject()->refsCtl()->refFor(loadedRelay->controlEvent()));
        QCOMPARE(loadedControl->channel(), devices.at(1)->zvObject()->eventsCtl()->channels().at(1));
    }

    // Before an event goes, the references bound to it are found in every
    // module and unbound in the same undoable modification.
    void boundReferencesUnboundInOneModification()
    {
        HLConfig doc;
        HLConfigDevice *a = addModule(doc, QStringLiteral("10.0.0.1"));
        HLConfigDevice *b = addModule(doc, QStringLiteral("10.0.0.2"));
        zv(b)->events()->addEvent();
        zv(b)->events()->addEvent();
        HLConfigDeviceChannel *target = b->zvObject()->eventsCtl()->channels().at(1);
        auto refFor = [](HLConfigDevice *device, XwMeas::ZvConfigRef *ref) {
            return qobject_cast<HLConfigChannelZvRefEvent *>(device->zvObject()->refsCtl()->refFor(ref));
        };
        // Three references are bound to target, two in a and one in b itself; a fourth in b is
        // bound to b's first event and must stay bound.
        QVERIFY(refFor(a, zv(a)->dout()->lowPower().at(0)->controlEvent())->bindTo(target));
        QVERIFY(refFor(a, zv(a)->dout()->lowPower().at(1)->resetEvent())->bindTo(target));
        QVERIFY(refFor(b, zv(b)->dout()->lowPower().at(0)->controlEvent())->bindTo(target));
        QVERIFY(refFor(b, zv(b)->dout()->lowPower().at(1)->controlEvent())
                    ->bindTo(b->zvObject()->eventsCtl()->channels().at(0)));

        // The tracker is one shared instance; attaching it to doc makes it record edits made on
        // that document.
        HLConfigModificationTracker *history = HLConfigModificationTracker::instance();
        history->attach(&doc);
        const QByteArray before = doc.saveToBytes();
        // Collects every reference in the document bound to target: 3 here.
        const HLConfigBoundRefs bound(&doc, {target});
        QCOMPARE(bound.count(), 3);
        HLDeviceConfigEdit edit(QStringLiteral("Remove event"));
        // The owners are registered with the edit before unbinding, so one commit makes exactly
        // one history entry.
        bound.watchOwners(edit);
        bound.unbindAll();
        QVERIFY(edit.commit());
        QCOMPARE(history->count(), 1);
        // The three references lose their binding while the fourth keeps its own.
        QVERIFY(!zv(a)->dout()->lowPower().at(0)->controlEvent()->isValid());
        QVERIFY(!zv(a)->dout()->lowPower().at(1)->resetEvent()->isValid());
        QVERIFY(!zv(b)->dout()->lowPower().at(0)->controlEvent()->isValid());
        QVERIFY(zv(b)->dout()->lowPower().at(1)->controlEvent()->isValid());
        // Undo brings back the saved bytes exactly.
        QVERIFY(history->undo());
        QCOMPARE(doc.saveToBytes(), before);
        // The undo reloads the modules' configurations, which may make their
        // channels anew: look the event up again.
        QCOMPARE(refFor(a, zv(a)->dout()->lowPower().at(0)->controlEvent())->channel(),
                 b->zvObject()->eventsCtl()->channels().at(1));
        // Detaches the shared tracker before doc goes out of scope.
        history->attach(nullptr);
    }

    void measurementReferenceToAnotherModule()
    {
        HLConfig doc;
        HLConfigDevice *a = addModule(doc, QStringLiteral("10.0.0.1"));
        HLConfigDevice *b = addModule(doc, QStringLiteral("10.0.0.2"));
        zv(b)->setDeviceId(QStringLiteral("rovas-b"));
        XwMeas::ZvEventConfig *event = zv(a)->events()->addEvent();
        // Inserting a measurement condition into the event's scheme creates its measurement
        // reference.
        auto *cond = qobject_cast<XwMeas::ZvLogicElementConfigMeasCond *>(
            event->scheme()->insertAtBase(XwMeas::ZvLogicElementConfigMeasCond::type()));
        QVERIFY(cond);
        auto *ref = qobject_cast<HLConfigChannelZvRefMeas *>(a->zvObject()->refsCtl()->refFor(cond->measRef()));
        QVERIFY(ref);
        // A new condition points at measurement 1 of channel 1 of its own module.
        QCOMPARE(ref->channel(), a->zvObject()->acqChannels().first()->measChannels().first());
        QVERIFY(ref->fullText().startsWith(QStringLiteral("<Local>, Channel 1: ")));

        QSignalSpy detected(ref, &HLConfigChannelZvRef::channelDetected);
        QSignalSpy lost(ref, &HLConfigChannelZvRef::channelRemoved);
        // Channel index 1, measurement 1 and b's id point at b's second acquisition channel and
        // its second measurement; the text shows the channel number plus one.
        cond->measRef()->setChannel(1);
        cond->measRef()->setMeasNum(1);
        cond->measRef()->setDeviceId(QStringLiteral("rovas-b"));
        HLConfigChannelZvMeas *target = b->zvObject()->acqChannels().at(1)->measChannels().at(1);
        QCOMPARE(ref->channel(), target);
        QVERIFY(detected.size() >= 1);
        QCOMPARE(ref->fullText(), b->zvObject()->deviceText() + QStringLiteral(", Channel 2: ")
                                      + target->measConfig()->displayName());

        // A list with the reference's rule finds the same channel.
        HLConfigChannelsRefDynamicList matching(doc.channelsCtl()->allChannelsRef(), {ref->createFilter()});
        QCOMPARE(matching.channels(), QList<HLConfigChannel *>{target});

        // The other module drops out of the document's channels and comes back.
        lost.clear();
        // Disabling b takes target out of the document, so the reference loses it with one
        // channelRemoved and the matching list empties; enabling b finds it again.
        b->setEnabled(false);
        QVERIFY(!ref->channel());
        QVERIFY(matching.channels().isEmpty());
        QCOMPARE(lost.size(), 1);
        b->setEnabled(true);
        QCOMPARE(ref->channel(), target);
        QCOMPARE(matching.channels(), QList<HLConfigChannel *>{target});

        // The measurement group before it goes: it is renumbered and the
        // reference follows it.
        XwMeas::ZvAcqChannelConfig *bAcq = zv(b)->acq()->channels().at(1);
        // target was measurement 1; with the first group gone it becomes 0, and the stored measNum
        // follows from 1 to 0.
        bAcq->removeGroup(bAcq->groups().first());
        QCOMPARE(ref->channel(), target);
        QCOMPARE(cond->measRef()->measNum(), 0);

        lost.clear();
        // Removing b emits channelRemoved carrying target, and the text falls back to the stored
        // id.
        doc.devicesCtl()->removeDevice(b);
        QCOMPARE(lost.size(), 1);
        QCOMPARE(lost.at(0).at(0).value<HLConfigDeviceChannel *>(), target);
        QVERIFY(!ref->channel());
        QVERIFY(ref->fullText().startsWith(QStringLiteral("rovas-b, Channel 2: ")));
    }

    void eventReferenceFollowsRenumbering()
    {
        HLConfig doc;
        HLConfigDevice *dev = addModule(doc, QStringLiteral("10.0.0.1"));
        XwMeas::ZvEventsConfig *events = zv(dev)->events();
        events->addEvent();
        events->addEvent();
        events->addEvent();
        XwMeas::ZvDoutChannelConfig *relay = zv(dev)->dout()->lowPower().first();
        auto *control = qobject_cast<HLConfigChannelZvRefEvent *>(dev->zvObject()->refsCtl()->refFor(relay->controlEvent()));
        HLConfigChannelZvEvent *third = dev->zvObject()->eventsCtl()->channels().at(2);
        // The third event has number 2.
        QVERIFY(control->bindTo(third));
        QCOMPARE(relay->controlEvent()->eventNum(), 2);

        // Removing event 0 renumbers the rest: the bound event becomes 1, shown as Event 2, and
        // the stored eventNum follows.
        events->removeEvent(0);
        QCOMPARE(third->channelNumber(), 1);
        QCOMPARE(relay->controlEvent()->eventNum(), 1);
        QCOMPARE(control->channel(), third);
        QCOMPARE(control->fullText(), QStringLiteral("<Local>, Event 2"));
        QCOMPARE(describe(dev->channelSource()->channels()).filter("ZvEvent"), (QStringList{"ZvEvent:1", "ZvEvent:2"}));
    }

    void loadedDocumentResolvesReferences()
    {
        QByteArray bytes;
        {
            HLConfig doc;
            HLConfigDevice *dev = addModule(doc, QStringLiteral("10.0.0.1"));
            for (int i = 0; i < 3; ++i)
                zv(dev)->events()->addEvent();
            XwMeas::ZvDoutChannelConfig *relay = zv(dev)->dout()->lowPower().at(1);
            auto *control = qobject_cast<HLConfigChannelZvRefEvent *>(
                dev->zvObject()->refsCtl()->refFor(relay->controlEvent()));
            // Binds the second relay's control to the third event before saving.
            QVERIFY(control->bindTo(dev->zvObject()->eventsCtl()->channels().at(2)));
            bytes = doc.saveToBytes();
        }
        HLConfig doc;
        XwError err;
        doc.loadFromBytes(bytes, err);
        QVERIFY(err.isSuccess());
        HLConfigDevice *dev = doc.devicesCtl()->allDevices().first();
        XwMeas::ZvDoutChannelConfig *relay = zv(dev)->dout()->lowPower().at(1);
        HLConfigChannelZvRef *control = dev->zvObject()->refsCtl()->refFor(relay->controlEvent());
        // After loading, the reference resolves to the third event again, shown as Event 3.
        QCOMPARE(control->channel(), dev->zvObject()->eventsCtl()->channels().at(2));
        QCOMPARE(control->fullText(), QStringLiteral("<Local>, Event 3"));
        QCOMPARE(doc.channelsCtl()->channels(), dev->channelSource()->channels());
        QCOMPARE(describe(dev->channelSource()->channels()).filter("ZvEvent"),
                 (QStringList{"ZvEvent:1", "ZvEvent:2", "ZvEvent:3"}));

        // Loading the module's configuration again in place keeps it all in step.
        dev->deviceConfig()->loadConfig(dev->deviceConfig()->toJson());
        // Reloading the module's own JSON in place may replace the reference objects, so the
        // reference is looked up again.
        control = dev->zvObject()->refsCtl()->refFor(relay->controlEvent());
        QCOMPARE(control->channel(), dev->zvObject()->eventsCtl()->channels().at(2));
        QCOMPARE(doc.channelsCtl()->channels(), dev->channelSource()->channels());
        QCOMPARE(dev->zvObject()->eventsCtl()->channels().size(), 3);
    }

    void referencesFollowTheRegistry()
    {
        HLConfig doc;
        HLConfigDevice *dev = addModule(doc, QStringLiteral("10.0.0.1"));
        HLConfigChannelZvRefsCtl *refs = dev->zvObject()->refsCtl();
        // Two event references per relay.
        QCOMPARE(refs->refs().size(), 4);
        // A measurement condition adds a fifth reference, a measurement reference, at the end.
        XwMeas::ZvEventConfig *event = zv(dev)->events()->addEvent();
        XwMeas::ZvLogicElementConfig *cond = event->scheme()->insertAtBase(XwMeas::ZvLogicElementConfigMeasCond::type());
        QCOMPARE(refs->refs().size(), 5);
        QVERIFY(qobject_cast<HLConfigChannelZvRefMeas *>(refs->refs().last()));
        QPointer<HLConfigChannelZvRef> resolved = refs->refs().last();
        // Removing the condition drops its reference from the list; the object is deleted later,
        // so the QPointer clears only once the posted deferred deletes have run.
        event->scheme()->removeElement(cond, -1);
        QCOMPARE(refs->refs().size(), 4);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!resolved);
    }
};

QTEST_GUILESS_MAIN(tst_HLConfigChannels)
#include "tst_hlconfigchannels.moc"
