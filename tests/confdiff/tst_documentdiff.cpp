/*
 * Checks two ways of comparing module configurations. DocumentDiff pairs the modules of two
 * HLConfig documents and gives each pair a status and its differences. ModuleReadDiff compares one
 * document entry with the configuration JSON read back from a module. The helpers add devices by
 * IP address and reach a device's measurement configuration. Each test then checks the order,
 * status and differences of the comparisons, and the JSON summary built from them.
 */
#include <QtTest>

#include "confdiff/documentdiff.h"
#include "confdiff/modulereaddiff.h"
#include "hlconfig/hlconfig.h"
#include "hlconfig/hlconfigdevice.h"
#include "hlconfig/hlconfigdevicesctl.h"
#include "modlink/zvconfigimage.h"
#include "tests/hlconfig/hlconfigfixture.h"
#include "tests/modlink/zvconfigimagefixture.h"
#include "xwmeas/deviceconfig.h"
#include "xwmeas/zvacqchannelconfig.h"
#include "xwmeas/zvacqconfig.h"
#include "xwmeas/zvconfig.h"
#include "xwmeas/zvconfighystval.h"
#include "xwmeas/zvmeasconfig.h"
#include "xwmeas/zvmoduleconfig.h"
#include "xwmeas/zvsetpointconfig.h"

namespace {

// Goes through deviceConfig() with no null check, so it is only given devices that the test has
// already checked exist.
XwMeas::ZvConfig *zvOf(const HLConfigDevice *device)
{
    return device->deviceConfig()->zvConfig();
}

// Returns nullptr when addDevice reports an error, so that QVERIFY(add(...)) fails the test rather
// than going on with a bad device.
HLConfigDevice *add(HLConfig &doc, const QString &address)
{
    XwError err;
    HLConfigDevice *device = doc.devicesCtl()->addDevice(ipRef(address), err);
    return err.isSuccess() ? device : nullptr;
}

} // namespace

// Documents compared module by module, and a document's module compared
// with what the module itself holds.
class TestDocumentDiff : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Paired by id and reference together, then by reference, then by id.
    void modulesArePaired()
    {
        HLConfig a;
        QVERIFY(add(a, "127.0.0.1"));
        QVERIFY(add(a, "127.0.0.2"));
        QVERIFY(add(a, "127.0.0.5"));
        HLConfig b;
        HLConfigDevice *moved = add(b, "127.0.0.2"); // Device1 here, Device2 in A
        QVERIFY(add(b, "127.0.0.3"));
        QVERIFY(add(b, "127.0.0.4"));
        // Renaming Device3 in B gives its pair the "module name" difference, which is reported
        // ahead of the address difference.
        HLConfigDevice *third = b.devicesCtl()->findByInstanceText("Device3");
        third->setCustomName("Spare");
        zvOf(moved)->acq()->channel(0)->setEnabled(true);

        const ModuleComparisons result = DocumentDiff::compare(a, b);
        // Four entries are expected. A's Device1 at .1 has no partner. A's Device2 at .2 pairs by
        // address with B's Device1. Device3 pairs by id although its address moved. B's Device2 at
        // .3 has no partner and comes last.
        QCOMPARE(result.size(), 4);
        QCOMPARE(result.at(0).instance, QStringLiteral("Device1"));
        QCOMPARE(result.at(0).status, ModuleComparison::OnlyInA);
        QCOMPARE(result.at(1).instance, QStringLiteral("Device2"));
        QCOMPARE(result.at(1).status, ModuleComparison::Different);
        QCOMPARE(result.at(1).differences.size(), 1);
        QCOMPARE(result.at(1).differences.first().where, QStringList{"Channel 1"});
        // Device3 has another address in B: the same entry, moved.
        QCOMPARE(result.at(2).instance, QStringLiteral("Device3"));
        QCOMPARE(result.at(2).status, ModuleComparison::Different);
        QCOMPARE(result.at(2).differences.size(), 2);
        QCOMPARE(result.at(2).differences.at(0).field, QStringLiteral("module name"));
        QCOMPARE(result.at(2).differences.at(1).field, QStringLiteral("address"));
        QVERIFY(result.at(2).differences.at(1).a.endsWith(QStringLiteral("IP 127.0.0.5")));
        QVERIFY(result.at(2).differences.at(1).b.endsWith(QStringLiteral("IP 127.0.0.4")));
        QCOMPARE(result.at(3).status, ModuleComparison::OnlyInB);
        QCOMPARE(result.at(3).instance, QStringLiteral("Device2"));

        // The summary spells statuses in kebab case and gives a null "error" for a module whose
        // comparison raised none.
        const QJsonObject json = ModuleComparisonSummary::toJson(result);
        const QJsonArray modules = json["modules"].toArray();
        QCOMPARE(modules.at(0)["status"].toString(), QStringLiteral("only-in-a"));
        QCOMPARE(modules.at(1)["differences"][0]["field"].toString(), QStringLiteral("enabled"));
        QVERIFY(modules.at(1)["error"].isNull());
        QCOMPARE(modules.at(3)["status"].toString(), QStringLiteral("only-in-b"));
    }

    void sameDocumentsAreSame()
    {
        HLConfig a;
        QVERIFY(add(a, "127.0.0.1"));
        QVERIFY(add(a, "127.0.0.2"));
        HLConfig b;
        XwError err;
        // Saving A and loading the bytes into B gives two documents that every module comparison
        // finds the same.
        b.loadFromBytes(a.saveToBytes(), err);
        QVERIFY(err.isSuccess());
        const ModuleComparisons result = DocumentDiff::compare(a, b);
        QCOMPARE(result.size(), 2);
        QVERIFY(ModuleComparisonSummary::allSame(result));
    }

    // The module keeps single precision and not everything the document
    // holds: what a write could not change is no difference.
    void moduleReadComparesWhatTheModuleHolds()
    {
        HLConfig doc;
        HLConfigDevice *entry = add(doc, "127.0.0.1");
        QVERIFY(entry);
        // The test assumes that the entry's device config is a ZvModuleConfig. A failed cast would
        // leave config null.
        auto *config = qobject_cast<XwMeas::ZvModuleConfig *>(entry->deviceConfig().data());
        const std::unique_ptr<XwMeas::ZvModuleConfig> full = ZvImageFixture::full(config->moduleInfo());
        // The full fixture sets every item, so the write below has as much as possible to drop or
        // round.
        config->loadConfig(full->toJson());
        XwMeas::ZvMeasConfig *velocity = config->zvConfig()->acq()->channel(1)->measByNumber(1);
        // 7.1 has no exact single-precision form, so the value the module holds differs slightly
        // from the double in the document.
        velocity->alert()->upper()->setValue(7.1);

        XwError err;
        // asWritten gives the configuration as the module would hold it after a write of config.
        const std::unique_ptr<XwMeas::ZvModuleConfig> module = ModuleReadDiff::asWritten(*config, err);
        QVERIFY(err.isSuccess());
        ModuleComparison same = ModuleReadDiff::compare(*entry, module->toJson(), module->moduleInfo());
        QCOMPARE(same.status, ModuleComparison::Same);
        QCOMPARE(same.differences, ConfDifferences());

        // Only the document changes here. In the result, a is the document's 7.5 and b the
        // module's unchanged 7.1.
        velocity->alert()->upper()->setValue(7.5);
        const ModuleComparison changed = ModuleReadDiff::compare(*entry, module->toJson(), module->moduleInfo());
        QCOMPARE(changed.status, ModuleComparison::Different);
        QCOMPARE(changed.differences.size(), 1);
        QCOMPARE(changed.differences.first().a, QStringLiteral("7.5"));
        QCOMPARE(changed.differences.first().b, QStringLiteral("7.1"));

        // Another type of module: that alone is said.
        const ModuleComparison other =
            ModuleReadDiff::compare(*entry, module->toJson(), XwMeas::moduleTypeFor(3, 0, 0, 0));
        // With a mismatched type, only the type difference is reported and no item-by-item
        // differences.
        QCOMPARE(other.differences.size(), 1);
        QCOMPARE(other.differences.first().field, QStringLiteral("module type"));
    }
};

// Runs the test object with no GUI application.
QTEST_GUILESS_MAIN(TestDocumentDiff)
#include "tst_documentdiff.moc"
