/*
 * Tests the undo history kept by HLConfigModificationTracker against a fresh HLConfig for each
 * test. init attaches a new tracker to a new document, each test sends operations through execute,
 * and cleanup deletes both. The checks cover undo, redo and restore availability and texts,
 * modifyStateChanged emissions, merging of edits by merge key, the cap on kept operations, and
 * failures reported through operationFailed. Most checks compare document state by the saveToBytes
 * output or by the ordered list of device location texts.
 */
#include <QSignalSpy>
#include <QTest>

#include "hlconfig/hlconfig.h"
#include "hlconfig/hlconfigdevice.h"
#include "hlconfig/hlconfigchannel.h"
#include "hlconfig/hlconfigchannelsctl.h"
#include "hlconfig/hlconfigdevicesctl.h"
#include "hlconfig/hlconfigmodificationtracker.h"
#include "hlconfig/hldevicesconfigopadddevice.h"
#include "hlconfig/hldevicesconfigopchangeref.h"
#include "hlconfig/hldevicesconfigopremovedevice.h"
#include "hlconfig/hldevicesconfigopsetconfigs.h"
#include "hlconfig/hldevicesconfigopsetname.h"
#include "xwmeas/deviceconfig.h"
#include "hlconfigfixture.h"
#include "xwmeas/zvacqchannelconfig.h"
#include "xwmeas/zvacqconfig.h"
#include "xwmeas/zvconfig.h"
#include "xwmeas/zvmoduleconfig.h"


namespace {

// Parses the saved JSON, drops the "ObjectsIDRegister" key and re-serialises it compactly. Two
// saves then compare equal when the id register is the only thing that differs.
QByteArray withoutIdRegister(const QByteArray &bytes)
{
    QJsonObject doc = QJsonDocument::fromJson(bytes).object();
    doc.remove(QStringLiteral("ObjectsIDRegister"));
    return QJsonDocument(doc).toJson(QJsonDocument::Compact);
}

} // namespace

// QtTest calls init before and cleanup after every test slot, so each test starts with an empty
// document and a history holding no operations.
class tst_HLConfigModificationTracker : public QObject
{
    Q_OBJECT

    HLConfig *m_doc = nullptr;
    HLConfigModificationTracker *m_tracker = nullptr;

    // Reads the device location texts in list order. Tests compare this list to see which devices
    // exist, and in what order, after undo and redo.
    QStringList addresses() const
    {
        QStringList out;
        for (const HLConfigDevice *d : m_doc->devicesCtl()->devices())
            out << d->locationText();
        return out;
    }

private Q_SLOTS:
    void init()
    {
        m_doc = new HLConfig;
        m_tracker = new HLConfigModificationTracker;
        // The tracker has to be attached before any execute so that its operations act on m_doc.
        // The document as it is at attach time becomes the saved state, index 0.
        m_tracker->attach(m_doc);
    }

    void cleanup()
    {
        // The tracker is deleted first, while the document it is attached to still exists.
        delete m_tracker;
        delete m_doc;
    }

    void undoRedoAndTexts()
    {
        // The spy counts changes of the modified state, not operations. The first add emits true,
        // the second emits nothing, and only the return to index 0 emits false.
        QSignalSpy state(m_tracker, &HLConfigModificationTracker::modifyStateChanged);
        QVERIFY(!m_tracker->canUndo());
        QCOMPARE(m_tracker->undoText(), QStringLiteral("Undo"));

        // The operation is allocated on the heap and never deleted by the test.
        QVERIFY(m_tracker->execute(new HLDevicesConfigOpAddDevice(ipRef("10.0.0.1"))));
        QCOMPARE(state.count(), 1);
        QCOMPARE(state.at(0).at(0).toBool(), true);
        QVERIFY(m_tracker->execute(new HLDevicesConfigOpAddDevice(ipRef("10.0.0.2"))));
        QCOMPARE(state.count(), 1);
        QCOMPARE(m_tracker->undoText(), QStringLiteral("Undo: Add device 'Rovas-ICP (IP: 10.0.0.2)'"));

        QVERIFY(m_tracker->undo());
        QCOMPARE(addresses(), QStringList{"Rovas-TM-62, IP 10.0.0.1"});
        QVERIFY(m_tracker->canRedo());
        QCOMPARE(m_tracker->redoText(), QStringLiteral("Redo: Add device 'Rovas-ICP (IP: 10.0.0.2)'"));
        QVERIFY(m_tracker->canRestore());
        QCOMPARE(m_tracker->restoreText(), QStringLiteral("Restore last saved configuration"));

        // A new operation drops the redo entry.
        QVERIFY(m_tracker->execute(new HLDevicesConfigOpAddDevice(ipRef("10.0.0.3"))));
        // Two entries remain: the adds of .1 and .3. The undone add of .2 was discarded when .3
        // was executed.
        QCOMPARE(m_tracker->count(), 2);
        QVERIFY(!m_tracker->canRedo());
        QCOMPARE(m_tracker->redoText(), QStringLiteral("Redo"));

        QVERIFY(m_tracker->undo());
        QVERIFY(m_tracker->undo());
        // The third undo fails because the current index is already 0.
        QVERIFY(!m_tracker->undo());
        QVERIFY(addresses().isEmpty());
        // Returning to the saved index emits the second change, with false.
        QCOMPARE(state.count(), 2);
        QCOMPARE(state.at(1).at(0).toBool(), false);
        QVERIFY(!m_tracker->canRestore());

        QVERIFY(m_tracker->redo());
        QVERIFY(m_tracker->redo());
        QCOMPARE(addresses(), (QStringList{"Rovas-TM-62, IP 10.0.0.1", "Rovas-TM-62, IP 10.0.0.3"}));
        // Restore jumps from index 2 straight back to the saved index 0, the empty document, in
        // one call.
        QVERIFY(m_tracker->restore());
        QVERIFY(addresses().isEmpty());
        QCOMPARE(m_tracker->currentIndex(), 0);
    }

    // Quick edits of one field merge into one step, but never into a step
    // that was just undone to or redone.
    void editsMergeOnlyBetweenEdits()
    {
        XwError err;
        // The device is added directly, not through the tracker, so it is part of start and has no
        // history entry.
        HLConfigDevice *device = m_doc->devicesCtl()->addDevice(ipRef("10.0.0.1"), err);
        QVERIFY(err.isSuccess());
        // Changes a channel name directly, records the before and after JSON, and marks the
        // operation as already applied so that execute only records it. Steps with the same merge
        // key can merge.
        auto edit = [&](int channel, const QString &name, const QString &key) {
            const QJsonObject before = device->deviceConfig()->toJson();
            device->deviceConfig()->zvConfig()->acq()->channel(channel)->setCustomName(name);
            auto *op = new HLDevicesConfigOpSetConfigs(QStringLiteral("Rename"));
            op->addChange(device->instanceText(), before, device->deviceConfig()->toJson());
            op->setAlreadyApplied();
            op->setMergeKey(key);
            return m_tracker->execute(op);
        };
        const QByteArray start = m_doc->saveToBytes();
        QVERIFY(edit(0, QStringLiteral("F"), QStringLiteral("ch0")));
        // This step has the same key, ch0, as the previous one, so it merges: count stays 1, and
        // that one step goes from start to "Fan".
        QVERIFY(edit(0, QStringLiteral("Fan"), QStringLiteral("ch0")));
        QCOMPARE(m_tracker->count(), 1);
        const QByteArray fan = m_doc->saveToBytes();
        // The key ch1 differs, so this opens a second step.
        QVERIFY(edit(1, QStringLiteral("Pump"), QStringLiteral("ch1")));
        QCOMPARE(m_tracker->count(), 2);

        QVERIFY(m_tracker->undo());
        QCOMPARE(m_doc->saveToBytes(), fan);
        // This edit follows an undo back to the ch0 step, so it does not merge into it. The ch1
        // redo entry is dropped and a new step is appended, which keeps count at 2.
        QVERIFY(edit(0, QStringLiteral("Fan 2"), QStringLiteral("ch0")));
        QCOMPARE(m_tracker->count(), 2);
        QVERIFY(m_tracker->undo());
        QCOMPARE(m_doc->saveToBytes(), fan);
        QVERIFY(m_tracker->undo());
        QCOMPARE(m_doc->saveToBytes(), start);
    }

    void maximumCount()
    {
        // With a cap of 2, the three adds keep only the last two steps. The first add can no
        // longer be undone, and the saved state falls out of the history, so savedIndex is -1.
        m_tracker->setMaxOpCount(2);
        for (const char *a : {"10.0.0.1", "10.0.0.2", "10.0.0.3"})
            QVERIFY(m_tracker->execute(new HLDevicesConfigOpAddDevice(ipRef(a))));
        QCOMPARE(m_tracker->count(), 2);
        QCOMPARE(m_tracker->currentIndex(), 2);
        QCOMPARE(m_tracker->savedIndex(), -1);
        QVERIFY(!m_tracker->canRestore());
        QVERIFY(!m_tracker->restore());
        QVERIFY(m_tracker->undo());
        QVERIFY(m_tracker->undo());
        QVERIFY(!m_tracker->undo());
        QCOMPARE(addresses(), QStringList{"Rovas-TM-62, IP 10.0.0.1"});
        // The saved empty document can no longer be reached, so the document stays modified even
        // at the oldest kept step.
        QVERIFY(m_tracker->isModified());
    }

    void failedExecuteLeavesHistory()
    {
        QSignalSpy failed(m_tracker, &HLConfigModificationTracker::operationFailed);
        QVERIFY(m_tracker->execute(new HLDevicesConfigOpAddDevice(ipRef("10.0.0.1"))));
        // Adding the same address a second time fails. The history keeps its single entry, and one
        // operationFailed carries a message and an XwError with code -1.
        QVERIFY(!m_tracker->execute(new HLDevicesConfigOpAddDevice(ipRef("10.0.0.1"))));
        QCOMPARE(m_tracker->count(), 1);
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.at(0).at(0).toString(), QStringLiteral("Cannot execute operation 'Add device 'Rovas-ICP (IP: 10.0.0.1)''"));
        QCOMPARE(failed.at(0).at(1).value<XwError>().code(), -1);
    }

    void undoOfAddWhoseDeviceIsGone()
    {
        QSignalSpy failed(m_tracker, &HLConfigModificationTracker::operationFailed);
        QVERIFY(m_tracker->execute(new HLDevicesConfigOpAddDevice(ipRef("10.0.0.1"))));
        // clear() bypasses the tracker. The add's undo then cannot find its device, so it fails,
        // the index stays at 1 and the error text is reported.
        m_doc->clear();
        QVERIFY(!m_tracker->undo());
        QCOMPARE(m_tracker->currentIndex(), 1);
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.at(0).at(0).toString(), QStringLiteral("Cannot undo operation 'Add device 'Rovas-ICP (IP: 10.0.0.1)''"));
        QCOMPARE(failed.at(0).at(1).value<XwError>().text(), QStringLiteral("Specified device not found in configuration"));
    }

    void undoOfRemovalRestoresDevice()
    {
        XwError err;
        // Builds a device with id 7, a custom name, Enabled false and a named channel 2. The undo
        // must bring all of these back byte for byte.
        QJsonObject cfg = idConfig("7");
        cfg.insert("CustomName", "Pump");
        cfg.insert("Enabled", false);
        XwMeas::ZvModuleConfig moduleConfig;
        moduleConfig.setModuleInfo(moduleType());
        moduleConfig.zvConfig()->acq()->channel(2)->setCustomName("Gearbox");
        cfg.insert("ll", moduleConfig.toJson());
        m_doc->loadFromBytes(documentBytes({deviceElement(ipRef("10.0.0.1"), cfg)}), err);
        QVERIFY(err.isSuccess());
        const QByteArray before = m_doc->saveToBytes();

        HLConfigDevice *d = m_doc->devicesCtl()->devices().value(0);
        QVERIFY(m_tracker->execute(new HLDevicesConfigOpRemoveDevice(d)));
        // The undo text uses the device's custom name, 'Pump', rather than its reference.
        QCOMPARE(m_tracker->undoText(), QStringLiteral("Undo: Remove device 'Pump'"));
        QVERIFY(m_doc->devicesCtl()->devices().isEmpty());
        QVERIFY(m_tracker->undo());
        QCOMPARE(m_doc->saveToBytes(), before);
        QCOMPARE(m_doc->devicesCtl()->devices().value(0)->instanceText(), QStringLiteral("Device7"));
        QCOMPARE(m_doc->devicesCtl()->devices().value(0)->deviceConfig()->toJson(), moduleConfig.toJson());
    }

    // Undoing the removal of a module in the middle puts it back in its
    // place: in the list, in the file and among the document's channels.
    void undoOfRemovalKeepsPosition()
    {
        XwError err;
        // The three devices are added directly. The error is checked only after the last add.
        for (const char *ip : {"10.0.0.1", "10.0.0.2", "10.0.0.3"})
            m_doc->devicesCtl()->addDevice(ipRef(ip), err);
        QVERIFY(err.isSuccess());
        const QByteArray before = m_doc->saveToBytes();
        // Channel paths are recorded before the removal so that their order can be compared after
        // the undo.
        const QList<HLConfigChannel *> channelsBefore = m_doc->channelsCtl()->channels();
        QStringList channelPaths;
        for (const HLConfigChannel *channel : channelsBefore)
            channelPaths << channel->pathName();

        QVERIFY(m_tracker->execute(new HLDevicesConfigOpRemoveDevice(m_doc->devicesCtl()->devices().at(1))));
        QCOMPARE(addresses(), (QStringList{"Rovas-TM-62, IP 10.0.0.1", "Rovas-TM-62, IP 10.0.0.3"}));
        QVERIFY(m_tracker->undo());
        QCOMPARE(addresses(), (QStringList{"Rovas-TM-62, IP 10.0.0.1", "Rovas-TM-62, IP 10.0.0.2", "Rovas-TM-62, IP 10.0.0.3"}));
        QCOMPARE(m_doc->saveToBytes(), before);
        QStringList channelPathsAfter;
        for (const HLConfigChannel *channel : m_doc->channelsCtl()->channels())
            channelPathsAfter << channel->pathName();
        QCOMPARE(channelPathsAfter, channelPaths);
    }

    // Every operation, undone and redone twice, gives back exactly the
    // document it first produced (instance ids and the id register included)
    // and exactly the one before it.
    void everyOperationRoundTrips_data()
    {
        // One data row for each kind of operation. The slot below branches on the row name.
        QTest::addColumn<QString>("operation");
        for (const char *name : {"add", "remove", "change reference", "set configuration", "rename", "group"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void everyOperationRoundTrips()
    {
        QFETCH(QString, operation);
        XwError err;
        HLConfigDevicesCtl *ctl = m_doc->devicesCtl();
        for (const char *ip : {"10.0.0.1", "10.0.0.2", "10.0.0.3"})
            ctl->addDevice(ipRef(ip), err);
        QVERIFY(err.isSuccess());
        // An id handed out earlier and given up: the register keeps it.
        ctl->removeDevice(ctl->devices().at(2));
        HLConfigDevice *first = ctl->devices().at(0);
        const QByteArray before = m_doc->saveToBytes();

        if (operation == "add") {
            QVERIFY(m_tracker->execute(new HLDevicesConfigOpAddDevice(ipRef("10.0.0.4"))));
            QCOMPARE(ctl->devices().last()->instanceText(), QStringLiteral("Device4"));
        } else if (operation == "remove") {
            QVERIFY(m_tracker->execute(new HLDevicesConfigOpRemoveDevice(first)));
        } else if (operation == "change reference") {
            QVERIFY(m_tracker->execute(new HLDevicesConfigOpChangeRef(first, ipRef("10.0.0.9"))));
        } else if (operation == "set configuration") {
            std::unique_ptr<XwMeas::DeviceConfig> changed(first->deviceConfig()->clone());
            changed->zvConfig()->acq()->channel(1)->setCustomName(QStringLiteral("Gearbox"));
            auto *op = new HLDevicesConfigOpSetConfigs(QStringLiteral("Read"));
            op->addDevice(first, changed->toJson());
            QVERIFY(m_tracker->execute(op));
        } else if (operation == "rename") {
            QVERIFY(m_tracker->execute(new HLDevicesConfigOpSetName(first, QStringLiteral("Pump 1 DE"))));
            QCOMPARE(first->displayName(), QStringLiteral("Pump 1 DE"));
        } else {
            // The scope lives until the end of this block. The count check below shows that its
            // two removals and one add became a single step.
            const HLConfigModificationScope step(m_tracker, QStringLiteral("Remove devices"));
            QVERIFY(m_tracker->execute(new HLDevicesConfigOpRemoveDevice(ctl->devices().at(0))));
            QVERIFY(m_tracker->execute(new HLDevicesConfigOpRemoveDevice(ctl->devices().at(0))));
            QVERIFY(m_tracker->execute(new HLDevicesConfigOpAddDevice(ipRef("10.0.0.5"))));
        }
        QCOMPARE(m_tracker->count(), 1);
        const QByteArray after = m_doc->saveToBytes();
        // This guards against an operation that changes nothing, which would make the round trip
        // pass trivially.
        QVERIFY(after != before);
        QVERIFY(m_tracker->undo());
        const QByteArray undone = m_doc->saveToBytes();
        // An undone addition leaves its id used in the register, so that no
        // later device takes an id something may still name; nothing else
        // differs.
        if (operation == "add" || operation == "group")
            QCOMPARE(withoutIdRegister(undone), withoutIdRegister(before));
        else
            QCOMPARE(undone, before);
        // Two redo/undo rounds show that redoing does not drift, for example by handing out new
        // ids.
        for (int round = 0; round < 2; ++round) {
            QVERIFY(m_tracker->redo());
            QCOMPARE(m_doc->saveToBytes(), after);
            QVERIFY(m_tracker->undo());
            QCOMPARE(m_doc->saveToBytes(), undone);
        }
    }

    void changeRefTexts()
    {
        XwError err;
        HLConfigDevice *d = m_doc->devicesCtl()->addDevice(ipRef("10.0.0.1"), err);
        m_doc->devicesCtl()->addDevice(ipRef("10.0.0.2"), err);
        // Changing the reference keeps the device's instance id, Device1, and its position before
        // 10.0.0.2.
        QVERIFY(m_tracker->execute(new HLDevicesConfigOpChangeRef(d, ipRef("10.0.0.9"))));
        QCOMPARE(m_tracker->undoText(),
                 QStringLiteral("Undo: Change device reference from 'Rovas-ICP (IP: 10.0.0.1)' to 'Rovas-ICP (IP: 10.0.0.9)'"));
        QCOMPARE(addresses(), (QStringList{"Rovas-TM-62, IP 10.0.0.9", "Rovas-TM-62, IP 10.0.0.2"}));
        QCOMPARE(d->instanceText(), QStringLiteral("Device1"));
        QVERIFY(m_tracker->undo());
        QCOMPARE(addresses(), (QStringList{"Rovas-TM-62, IP 10.0.0.1", "Rovas-TM-62, IP 10.0.0.2"}));

        // An operation built with the reference the device already has is never executed; only its
        // text is checked.
        HLDevicesConfigOpChangeRef same(d, ipRef("10.0.0.1"));
        QCOMPARE(same.text(), QStringLiteral("Change device 'Rovas-ICP (IP: 10.0.0.1)' reference config'"));
    }
};

// Expands to a main that creates the application object and runs every private slot of the test
// class.
QTEST_MAIN(tst_HLConfigModificationTracker)
#include "tst_hlconfigmodificationtracker.moc"
