/*
 * Exercises the device controller of an HLConfig document: the registry that maps module types to
 * plugins, and adding, loading, re-pointing, removing and saving devices. Each test builds a fresh
 * HLConfig, works through devicesCtl() and checks the outcome through error codes, instance id
 * lists, lookups and signal spies. The tree tests use a local device type with child slots and a
 * reference that names a parent and slot, added through addInternal so the slot rules can be seen.
 * The order and devices helpers let a test check that the channel source list stays in the same
 * order as allDevices().
 */
#include <QSignalSpy>
#include <QTest>

#include "hlconfig/hlconfig.h"
#include "hlconfig/hlconfigchannelssourcelist.h"
#include "hlconfig/hlconfigdevice.h"
#include "hlconfig/hlconfigdevicechannelsource.h"
#include "hlconfig/hlconfigdevicesctl.h"
#include "hlconfig/hlconfigdevicezv.h"
#include "hlconfig/hldeviceclass.h"
#include "hlconfig/hldevicepluginregistry.h"
#include "hlconfig/zvmoduleplugins.h"
#include "hlconfigfixture.h"
#include "modlink/deviceinterfaces.h"
#include "modlink/devicerefmethods.h"
#include "modlink/zvmodule.h"
#include "xwmeas/deviceinfo.h"
#include "xwmeas/devicetypeinfo.h"
#include "xwmeas/zvconfig.h"
#include "xwmeas/zvmoduleconfig.h"

namespace {

// A device kind with child slots, so that the tree rules can be seen; the
// modules themselves have none.
class RackType : public XwMeas::DeviceTypeInfo
{
public:
    // The slot count is what childSlotCount reports; a count of 0, as for card, leaves no slot for
    // any child.
    RackType(const char *name, int slotCount) : m_name(QLatin1String(name)), m_slots(slotCount) {}
    QString typeName() const override { return m_name; }
    int childSlotCount() const override { return m_slots; }

private:
    QString m_name;
    int m_slots;
};

// Kept at file scope, these type objects outlive every reference that points at them through
// DeviceInfo.
const RackType rack4("Rack4", 4);
const RackType rack2("Rack2", 2);
const RackType card("Card", 0);

// A reference carrying a serial, a slot number and an optional parent reference; interface and ref
// method are fixed, so only type, serial, slot and parent tell two of them apart.
class SlotRef : public XwMeas::DeviceRef
{
public:
    SlotRef(const XwMeas::DeviceTypeInfo *type, const QString &serial, int slot = 0, const XwMeas::DeviceRef *parent = nullptr)
        : DeviceRef(XwMeas::DeviceInfo(type, serial), XwMeas::DeviceInterfaces::ethernet(),
                    XwMeas::DeviceRefMethods::crateSlot())
        , m_slot(slot)
    {
        // A null parent makes the reference a top-level one, as for the racks r1 and r2.
        setParent(parent);
    }
    // The copy keeps m_slot and the parent link, which matters because add() hands a clone, not
    // the caller's object, to the new device.
    SlotRef *clone() const override { return new SlotRef(*this); }
    int slotNumber() const override { return m_slot; }
    QString refType() const override { return QStringLiteral("test_slot"); }

private:
    int m_slot;
};

// Builds a device with no plugin and adds it; returns it only if addInternal reported success,
// else nullptr. err is not cleared here, so tests clear it between expected failures.
HLConfigDevice *add(HLConfig &doc, const SlotRef &ref, XwError &err)
{
    auto *d = new HLConfigDevice(&doc, nullptr, ref.clone());
    doc.devicesCtl()->addInternal(d, err);
    return err.isSuccess() ? d : nullptr;
}

} // namespace

class tst_HLConfigDevicesCtl : public QObject
{
    Q_OBJECT

    static QStringList order(const HLConfigDevicesCtl *ctl)
    {
        QStringList out;
        // Each source is taken to be a device channel source; every source these tests create
        // belongs to a device.
        for (const HLConfigChannelsSource *src : ctl->channelsSourceList()->sources())
            out << static_cast<const HLConfigDeviceChannelSource *>(src)->device()->instanceText();
        return out;
    }

    // Instance ids in the controller's own device order, for comparing with order().
    static QStringList devices(const HLConfigDevicesCtl *ctl)
    {
        QStringList out;
        for (const HLConfigDevice *d : ctl->allDevices())
            out << d->instanceText();
        return out;
    }

private Q_SLOTS:
    void registryOrderAndLookup()
    {
        const QList<const HLDevicePlugin *> &plugins = HLDevicePluginRegistry::plugins();
        // Eight plugins in a fixed order: the four Rovas kinds, then the four ORKA-4 kinds.
        QCOMPARE(plugins.size(), 8);
        QCOMPARE(plugins.at(0), Rovas_ICP_ModulePlugin::instance());
        QCOMPARE(plugins.at(7), ORKA4_SWITCH_ModulePlugin::instance());
        QStringList names;
        for (const HLDevicePlugin *p : plugins)
            names << p->name();
        QCOMPARE(names, (QStringList{"Rovas-ICP", "Rovas-NPS", "Rovas-REL", "Rovas-SWITCH", "ORKA-4 ICP", "ORKA-4 NPS",
                                     "ORKA-4 REL", "ORKA-4 SWITCH"}));

        const XwMeas::DeviceTypeInfo *type = nullptr;
        // findByTypeName returns the plugin and, through the out-parameter, the matching type
        // info; an unknown name gives nullptr.
        QCOMPARE(HLDevicePluginRegistry::findByTypeName("ORKA-4 NPS", &type), ORKA4_NPS_ModulePlugin::instance());
        QCOMPARE(type->modificationName(), QStringLiteral("ORKA-4 NPS"));
        QCOMPARE(HLDevicePluginRegistry::findByTypeName("Rovas-Unknown"), nullptr);
        // Every modification of a kind is served by the kind's plugin.
        QCOMPARE(HLDevicePluginRegistry::findForRef(ipRef("10.0.0.1", XwMeas::moduleTypeFor(6, 1, 0, 0))),
                 Rovas_ICP_ModulePlugin::instance());
        // Rovas-REL has a single type info while Rovas-ICP has four, so one plugin can serve
        // several modifications.
        QCOMPARE(plugins.at(2)->typeInfos().size(), 1);
        QCOMPARE(plugins.at(0)->typeInfos().size(), 4);
        QCOMPARE(plugins.at(0)->deviceClass()->id(), QStringLiteral("devcl_zv_mod"));
        QCOMPARE(plugins.at(0)->deviceClass()->displayName(), QStringLiteral("Zv Module"));
    }

    // Only the two ZV reference types are built by a plugin; any other type, and a missing one,
    // give no reference.
    void pluginMakesReferencesAndConfigurations_data()
    {
        QTest::addColumn<QString>("refType");
        QTest::addColumn<bool>("made");
        QTest::newRow("ip") << "zv_ipaddr" << true;
        QTest::newRow("netsvc") << "zv_netsvc" << true;
        QTest::newRow("other") << "usb_serial" << false;
        QTest::newRow("none") << "" << false;
    }

    void pluginMakesReferencesAndConfigurations()
    {
        QFETCH(QString, refType);
        QFETCH(bool, made);
        const HLDevicePlugin *plugin = ORKA4_REL_ModulePlugin::instance();
        // The JSON carries nothing but RefType, so a made reference gets its device type from the
        // plugin.
        std::unique_ptr<XwMeas::DeviceRef> ref(plugin->createRef(QJsonObject{{"RefType", refType}}));
        QCOMPARE(bool(ref), made);
        // Rows that expect no reference end here.
        if (!ref)
            return;
        QCOMPARE(ref->refType(), refType);
        QCOMPARE(ref->info()->type()->typeName(), QStringLiteral("ORKA-4 REL"));
        std::unique_ptr<XwMeas::DeviceConfig> cfg(plugin->createDeviceConfig());
        // The configuration type is ZV whatever reference type was made.
        QCOMPARE(cfg->devTypeName(), QStringLiteral("ZV"));
    }

    void liveModuleDescription()
    {
        // A live module, not a document device, still gets the same "type (IP: address)"
        // description from its plugin.
        const XwMeas::ZvModule module(ipRef("10.0.0.7"));
        QCOMPARE(Rovas_ICP_ModulePlugin::instance()->deviceDescription(&module),
                 QStringLiteral("Rovas-ICP (IP: 10.0.0.7)"));
    }

    void deviceTexts()
    {
        HLConfig doc;
        XwError err;
        // Both adds share one err and it is checked once, after the second.
        HLConfigDevice *ip = doc.devicesCtl()->addDevice(ipRef("10.0.0.1"), err);
        HLConfigDevice *net = doc.devicesCtl()->addDevice(netRef("press-7", moduleType(4, 1)), err);
        QVERIFY(err.isSuccess());
        // The location text names the model and address, while the display name below uses the
        // plugin's kind name.
        QCOMPARE(ip->locationText(), QStringLiteral("Rovas-TM-62, IP 10.0.0.1"));
        // Without a custom name a module is called by its type and address.
        QCOMPARE(ip->displayName(), QStringLiteral("Rovas-ICP (IP: 10.0.0.1)"));
        // With no custom name set, the custom path falls back to the display name.
        QCOMPARE(ip->customPath(), ip->displayName());
        QCOMPARE(ip->zvObject()->deviceText(), QStringLiteral("Rovas-ICP (IP: 10.0.0.1)"));
        QCOMPARE(net->zvObject()->deviceText(), QStringLiteral("ORKA-4 NPS (Net Name: press-7)"));
        // The module type given with the reference is stored in the device's ZV configuration.
        QCOMPARE(net->deviceConfig()->zvConfig()->moduleInfo(), moduleType(4, 1));
        QCOMPARE(net->channelSource()->displayText(), net->displayName());
    }

    void conflicts_data()
    {
        QTest::addColumn<QString>("customName");
        QTest::addColumn<bool>("sameAddress");
        QTest::addColumn<int>("code");
        // Code -1 comes from a clashing address even when the models differ; -10 from a clashing
        // custom name; 0 when both differ.
        QTest::newRow("same address, other model") << "" << true << -1;
        QTest::newRow("same custom name") << "Fan" << false << -10;
        QTest::newRow("distinct") << "Pump" << false << 0;
    }

    void conflicts()
    {
        QFETCH(QString, customName);
        QFETCH(bool, sameAddress);
        QFETCH(int, code);
        HLConfig doc;
        XwError err;
        QJsonObject first = idConfig("1");
        first.insert("CustomName", "Fan");
        QJsonObject second = idConfig("2");
        second.insert("CustomName", customName);
        // Both devices are loaded from one document; a conflict on the second is reported through
        // err.
        doc.loadFromBytes(documentBytes({deviceElement(ipRef("10.0.0.1"), first),
                                         deviceElement(ipRef(sameAddress ? "10.0.0.1" : "10.0.0.2", moduleType(4)), second)}),
                          err);
        QCOMPARE(err.code(), code);
        // A refused second device is not kept, leaving one device; otherwise two.
        QCOMPARE(doc.devicesCtl()->allDevices().size(), code ? 1 : 2);
        // The refused device left no id behind.
        err.clear();
        // Worked case: with the second refused the next add becomes Device2, with both kept it
        // becomes Device3.
        QCOMPARE(doc.devicesCtl()->addDevice(ipRef("10.0.0.9"), err)->instanceText(),
                 code ? QStringLiteral("Device2") : QStringLiteral("Device3"));
    }

    void changeRefKeepsPlaceAndSources()
    {
        HLConfig doc;
        HLConfigDevicesCtl *ctl = doc.devicesCtl();
        XwError err;
        HLConfigDevice *first = ctl->addDevice(ipRef("10.0.0.1"), err);
        ctl->addDevice(ipRef("10.0.0.2"), err);
        ctl->addDevice(ipRef("10.0.0.3"), err);
        QSignalSpy moved(ctl->channelsSourceList(), &HLConfigChannelsSourceList::channelsSrcMoved);
        QSignalSpy about(ctl, &HLConfigDevicesCtl::deviceAboutToRefChange);
        QSignalSpy changed(ctl, &HLConfigDevicesCtl::deviceRefChanged);
        HLConfigChannelsSource *source = first->channelSource();

        // Re-pointing the first of three devices to a net service reference of another type.
        ctl->changeDeviceRef(first, netRef("line-4", moduleType(4)), err);
        QVERIFY(err.isSuccess());
        QCOMPARE(devices(ctl), (QStringList{"Device1", "Device2", "Device3"}));
        // The device keeps its place, and its channel source stays at the same index, so no move
        // is signalled.
        QCOMPARE(order(ctl), devices(ctl));
        QCOMPARE(first->channelSource(), source);
        QCOMPARE(moved.count(), 0);
        QCOMPARE(about.count(), 1);
        QCOMPARE(changed.count(), 1);
        // The device text follows the new reference's type and net name.
        QCOMPARE(first->zvObject()->deviceText(), QStringLiteral("Rovas-NPS (Net Name: line-4)"));
        QCOMPARE(first->deviceConfig()->zvConfig()->moduleInfo(), moduleType(4));

        // A reference another device has: refused, nothing changes.
        ctl->changeDeviceRef(first, ipRef("10.0.0.3"), err);
        // The clash gives -1, the same code as adding a device with a taken address.
        QCOMPARE(err.code(), -1);
        QCOMPARE(first->reference()->refType(), QStringLiteral("zv_netsvc"));
        // No deviceRefChanged signal for the refused change, and the reference is still the net
        // service one.
        QCOMPARE(changed.count(), 1);
    }

    void lookupsFollowRepointingRemovalAndRenaming()
    {
        HLConfig doc;
        HLConfigDevicesCtl *ctl = doc.devicesCtl();
        XwError err;
        HLConfigDevice *a = ctl->addDevice(ipRef("10.0.0.1"), err);
        HLConfigDevice *b = ctl->addDevice(netRef("line-1", moduleType(4)), err);
        QVERIFY(err.isSuccess());

        // Re-pointed: the old address is free, the new one taken.
        ctl->changeDeviceRef(a, ipRef("10.0.0.9"), err);
        QVERIFY(err.isSuccess());
        // The lookup index follows the change: the old address is gone and the new one maps to a.
        QVERIFY(!ctl->findDevice(ipRef("10.0.0.1")));
        QCOMPARE(ctl->findDevice(ipRef("10.0.0.9")), a);
        QVERIFY(!ctl->addDevice(ipRef("10.0.0.9"), err));
        QCOMPARE(err.code(), -1);
        err.clear();
        // The address given up by a can be taken by a new device.
        QVERIFY(ctl->addDevice(ipRef("10.0.0.1"), err));

        // Removed: its service name is free again.
        QCOMPARE(ctl->findDevice(netRef("line-1")), b);
        // b was found above by a net name alone though it was added with a module type, so the
        // lookup does not compare the model.
        ctl->removeDevice(b);
        QVERIFY(!ctl->findDevice(netRef("line-1")));
        QVERIFY(ctl->addDevice(netRef("line-1"), err));
        QVERIFY(err.isSuccess());

        // Renamed: the name given up can be taken, the new one cannot.
        const auto addNamed = [&](const char *ip, const char *name) {
            // The device is built directly so its custom name is in place when addInternal checks
            // names.
            auto *d = new HLConfigDevice(&doc, a->plugin(), ipRef(ip).clone());
            d->setCustomName(QString::fromLatin1(name));
            XwError addErr;
            ctl->addInternal(d, addErr);
            // 0 means accepted, -10 a custom name already in use.
            return addErr.code();
        };
        a->setCustomName(QStringLiteral("Fan"));
        // While a is called Fan, a second Fan is refused.
        QCOMPARE(addNamed("10.0.0.20", "Fan"), -10);
        a->setCustomName(QStringLiteral("Pump"));
        // After a is renamed, Fan is free again but Pump is taken.
        QCOMPARE(addNamed("10.0.0.21", "Fan"), 0);
        QCOMPARE(addNamed("10.0.0.22", "Pump"), -10);
    }

    void removalSignalsAndSources()
    {
        HLConfig doc;
        HLConfigDevicesCtl *ctl = doc.devicesCtl();
        XwError err;
        ctl->addDevice(ipRef("10.0.0.1"), err);
        HLConfigDevice *middle = ctl->addDevice(ipRef("10.0.0.2"), err);
        ctl->addDevice(ipRef("10.0.0.3"), err);
        QSignalSpy about(ctl, &HLConfigDevicesCtl::deviceAboutToRemove);
        QSignalSpy removed(ctl, &HLConfigDevicesCtl::deviceRemoved);
        ctl->removeDevice(middle);
        // One about-to-remove and one removed signal for a single device.
        QCOMPARE(about.count(), 1);
        QCOMPARE(removed.count(), 1);
        QCOMPARE(order(ctl), (QStringList{"Device1", "Device3"}));
        QVERIFY(!ctl->findDevice(ipRef("10.0.0.2")));
        // A lookup with the same address but another module type still finds the remaining device,
        // now at index 1.
        QCOMPARE(ctl->findDevice(ipRef("10.0.0.3", moduleType(4))), ctl->allDevices().at(1));
    }

    void treeOrderAndSlots()
    {
        HLConfig doc;
        XwError err;
        const SlotRef r1(&rack4, "R1");
        const SlotRef r2(&rack4, "R2");
        HLConfigDevice *rackOne = add(doc, r1, err);
        add(doc, SlotRef(&card, "c", 2, &r1), err);
        add(doc, SlotRef(&card, "a", 0, &r1), err);
        add(doc, r2, err);
        add(doc, SlotRef(&card, "b", 3, &r1), err);
        QVERIFY(err.isSuccess());
        QCOMPARE(rackOne->children().size(), 3);
        // Ids follow add order (R1=1, c=2, a=3, R2=4, b=5), but children sit under their parent
        // sorted by slot: a (slot 0), c (slot 2), b (slot 3), then R2.
        QCOMPARE(devices(doc.devicesCtl()), (QStringList{"Device1", "Device3", "Device2", "Device5", "Device4"}));
        QCOMPARE(order(doc.devicesCtl()), devices(doc.devicesCtl()));
        // A child's full location is its parent's location, a comma and a space, then its own.
        QCOMPARE(rackOne->children().at(0)->fullLocationText(), rackOne->locationText() + ", " + rackOne->children().at(0)->locationText());

        const SlotRef absent(&rack4, "R9");
        // A parent reference that matches no device in the document gives -2.
        add(doc, SlotRef(&card, "x", 1, &absent), err);
        QCOMPARE(err.code(), -2);
        err.clear();
        // Slots run 0 to count-1, so slot 4 on a four-slot rack gives -3.
        add(doc, SlotRef(&card, "y", 4, &r1), err);
        QCOMPARE(err.code(), -3);
    }

    void childrenGoFirstAndFollowTheirParent()
    {
        HLConfig doc;
        HLConfigDevicesCtl *ctl = doc.devicesCtl();
        XwError err;
        const SlotRef r1(&rack4, "R1");
        HLConfigDevice *rack = add(doc, r1, err);
        add(doc, SlotRef(&card, "a", 1, &r1), err);
        add(doc, SlotRef(&card, "b", 3, &r1), err);
        const SlotRef other(&rack4, "R2");
        add(doc, other, err);
        QVERIFY(err.isSuccess());

        // Too few slots for the card in slot 3: refused, nothing changes.
        ctl->changeDeviceRef(rack, SlotRef(&rack2, "R3"), err);
        // Rack2 has slots 0 and 1, so the card in slot 3 no longer fits; the code is -4, not the
        // -3 used when adding.
        QCOMPARE(err.code(), -4);
        QCOMPARE(rack->reference()->serial(), QStringLiteral("R1"));
        err.clear();

        const SlotRef bigger(&rack4, "R4");
        ctl->changeDeviceRef(rack, bigger, err);
        QVERIFY(err.isSuccess());
        for (const HLConfigDevice *child : rack->children())
            QCOMPARE(child->reference()->parent()->serial(), QStringLiteral("R4"));
        // The rack keeps its place, and its children stay under it.
        QCOMPARE(devices(ctl), (QStringList{"Device1", "Device2", "Device3", "Device4"}));

        // A card moved to the other rack takes its channel source along.
        QSignalSpy moved(ctl->channelsSourceList(), &HLConfigChannelsSourceList::channelsSrcMoved);
        // Card a (Device2) moves to slot 0 of R2, so it now follows Device4 and one channel source
        // move is signalled.
        ctl->changeDeviceRef(rack->children().at(0), SlotRef(&card, "a", 0, &other), err);
        QVERIFY(err.isSuccess());
        QCOMPARE(moved.count(), 1);
        QCOMPARE(devices(ctl), (QStringList{"Device1", "Device3", "Device4", "Device2"}));
        QCOMPARE(order(ctl), devices(ctl));

        // Records the order of removal signals while the rack is removed.
        QStringList events;
        connect(ctl, &HLConfigDevicesCtl::deviceAboutToRemove, this,
                [&](HLConfigDevice *d) { events << "about " + d->instanceText(); });
        connect(ctl, &HLConfigDevicesCtl::deviceRemoved, this, [&](HLConfigDevice *d) { events << "removed " + d->instanceText(); });
        ctl->removeDevice(rack);
        // The rack's remaining child Device3 is fully removed, with both signals, before the rack
        // itself.
        QCOMPARE(events, (QStringList{"about Device3", "removed Device3", "about Device1", "removed Device1"}));
        // Only R2 and its moved card remain, in the same order in the source list.
        QCOMPARE(order(ctl), (QStringList{"Device4", "Device2"}));
    }

    void saveWritesReferenceAndConfiguration()
    {
        HLConfig doc;
        XwError err;
        HLConfigDevice *d = doc.devicesCtl()->addDevice(netRef("press-7", XwMeas::moduleTypeFor(2, 1, 0, 1)), err);
        QVERIFY(err.isSuccess());
        const QJsonObject root = QJsonDocument::fromJson(doc.saveToBytes()).object();
        // Saved devices sit under ConfigDevicesCtl.Devices, each with DevRef and Config.
        const QJsonObject element = root["ConfigDevicesCtl"]["Devices"][0].toObject();
        QCOMPARE(element["DevRef"].toObject(), d->reference()->toJson());
        // The device info in the saved reference carries the modification name as Mod.
        QCOMPARE(element["DevRef"]["DevInfo"]["Mod"].toString(), QStringLiteral("ORKA-4 TM-62E"));
        // The device configuration is written under Config.ll, with Config.zv left as an empty
        // object.
        QCOMPARE(element["Config"]["ll"].toObject(), d->deviceConfig()->toJson());
        QCOMPARE(element["Config"]["zv"].toObject(), QJsonObject());

        HLConfig loaded;
        loaded.loadFromBytes(doc.saveToBytes(), err);
        QVERIFY(err.isSuccess());
        // Loading the saved bytes and saving again gives the same bytes.
        QCOMPARE(loaded.saveToBytes(), doc.saveToBytes());
        // The module type is restored from the saved configuration.
        QCOMPARE(loaded.devicesCtl()->allDevices().at(0)->deviceConfig()->zvConfig()->moduleInfo(),
                 XwMeas::moduleTypeFor(2, 1, 0, 1));
    }
};

// Runs the test slots without creating a GUI application.
QTEST_GUILESS_MAIN(tst_HLConfigDevicesCtl)
#include "tst_hlconfigdevicesctl.moc"
