/*
 * Tests the discrete-input channels table model: its fixed columns and widths, which rows a
 * document and a module filter give, the rule that decides whether the En check box takes a new
 * value, and undo and redo of a custom-name edit. Each case builds an HLConfig from fixture
 * modules and points a model at it with setConfig. Results are read both through the model and
 * through the module's saved JSON, so an edit must reach the stored configuration and not only the
 * view. Cases that check history attach a modification tracker after the document is built and
 * detach it before the document goes away.
 */
#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

#include "editors/zvdevicefilterselection.h"
#include "editors/zvdinchannelsconfigmodel.h"
#include "editorsfixture.h"
#include "hlconfig/hlconfigchannelzvdin.h"
#include "hlconfig/hlconfigdevicechannelsource.h"
#include "xwmeas/zvdinchannelconfig.h"
#include "xwmeas/zvdinconfig.h"

using namespace EditorsFixture;
using Model = ZvDinChannelsConfigModel;

namespace {

// Saves the module's whole configuration and returns entry number of Din.Channels, counted from 0;
// an index past the end yields an empty object.
QJsonObject inputJson(const HLConfigDevice *device, int number)
{
    QJsonObject json;
    zv(device)->saveConfig(json);
    return json.value(QStringLiteral("Din")).toObject().value(QStringLiteral("Channels")).toArray().at(number).toObject();
}

// An input whose channel is switched off by its own flag.
class SwitchedOffInput : public HLConfigChannelZvDin
{
public:
    using HLConfigChannelZvDin::HLConfigChannelZvDin;
    // Lets a case make a channel whose own flag is off without changing anything else about the
    // input it wraps.
    bool isOwnEnabled() const override { return false; }
};

} // namespace

class tst_ZvDinChannelsConfigModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void columns()
    {
        Model model;
        // Expected header texts and widths, in column order.
        const QStringList headers{"En", "Module", "Channel", "Custom name"};
        const QList<int> widths{40, 300, 60, 200};
        QCOMPARE(model.columnCount(), headers.size());
        for (int column = 0; column < headers.size(); ++column) {
            QCOMPARE(model.headerData(column, Qt::Horizontal).toString(), headers.at(column));
            QCOMPARE(model.paramWidth(column), widths.at(column));
        }
    }

    // A module type without discrete inputs adds no rows, with the filter
    // on all modules or on it.
    void moduleWithoutInputsAddsNoRows()
    {
        HLConfig doc;
        HLConfigDevice *relays = addModule(doc, QStringLiteral("10.0.0.2"), relayModule());
        HLConfigDevice *acq = addModule(doc, QStringLiteral("10.0.0.1"), acquisitionModule());
        Model model;
        // Checks the model's invariants while it changes and fails the test through QtTest on any
        // breach.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        ZvDeviceFilterSelection selection;
        model.setConfig(&doc);
        model.followSelection(&selection);
        // Only the acquisition module lists an input, shown as channel 1 with its IP at the end of
        // the module text.
        QCOMPARE(model.rowCount(), 1);
        QVERIFY(model.index(0, Model::ModuleColumn).data().toString().endsWith(QStringLiteral("(IP: 10.0.0.1)")));
        QCOMPARE(model.index(0, Model::ChannelColumn).data().toInt(), 1);
        // With the filter on the relay module, the rows vanish; moving the filter to the
        // acquisition module brings the row back.
        selection.setDevice(relays);
        QCOMPARE(model.rowCount(), 0);
        selection.setDevice(acq);
        QCOMPARE(model.rowCount(), 1);
    }

    // A new value is applied only when it differs and the channel's own
    // flag allows it; with the own flag off the cell cannot be edited.
    void enabledRule_data()
    {
        QTest::addColumn<bool>("ownEnabled");
        QTest::addColumn<bool>("before");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<bool>("after");
        QTest::newRow("on") << true << false << int(Qt::Checked) << true << true;
        QTest::newRow("off") << true << true << int(Qt::Unchecked) << true << false;
        // The value equals the stored one, so setData refuses it and nothing is recorded.
        QTest::newRow("unchanged") << true << true << int(Qt::Checked) << false << true;
        // With the own flag off, the cell is not editable and shows Unchecked even when the input
        // itself is on; no value is taken.
        QTest::newRow("own flag off, on") << false << false << int(Qt::Checked) << false << false;
        QTest::newRow("own flag off, item on, off") << false << true << int(Qt::Unchecked) << false << true;
    }

    void enabledRule()
    {
        QFETCH(bool, ownEnabled);
        QFETCH(bool, before);
        QFETCH(int, value);
        QFETCH(bool, accepted);
        QFETCH(bool, after);
        HLConfig doc;
        HLConfigDevice *dev = addModule(doc, QStringLiteral("10.0.0.1"));
        XwMeas::ZvDinChannelConfig *input = zv(dev)->din()->channels().first();
        input->setEnabled(before);
        // Adds a channel over the same input whose own flag is off; the case then works on the
        // model's last row.
        if (!ownEnabled)
            dev->channelSource()->addChannel(new SwitchedOffInput(dev->channelSource(), input));
        // Attached after the setup so only the edit under test is counted.
        HLConfigModificationTracker *history = attachHistory(doc);
        Model model;
        model.setConfig(&doc);
        const int row = model.rowCount() - 1;
        const QModelIndex cell = model.index(row, Model::EnabledColumn);
        QCOMPARE(bool(cell.flags() & Qt::ItemIsEditable), ownEnabled);
        // Checked only when both flags are on; for the last data row (own flag off, input on) this
        // gives Unchecked.
        QCOMPARE(cell.data(Qt::CheckStateRole).toInt(), int(ownEnabled && before ? Qt::Checked : Qt::Unchecked));

        QCOMPARE(model.setData(cell, value, Qt::CheckStateRole), accepted);
        QCOMPARE(input->isEnabled(), after);
        // The saved JSON must carry the same flag as the input object.
        QCOMPARE(inputJson(dev, 0).value(QStringLiteral("Enabled")).toBool(), after);
        QCOMPARE(history->count(), accepted ? 1 : 0);
        // Detaches before the local document is destroyed.
        history->attach(nullptr);
    }

    void nameEditIsUndoable()
    {
        HLConfig doc;
        HLConfigDevice *dev = addModule(doc, QStringLiteral("10.0.0.1"));
        HLConfigModificationTracker *history = attachHistory(doc);
        Model model;
        model.setConfig(&doc);
        // Bytes before the edit, compared after the undo.
        const QByteArray saved = doc.saveToBytes();
        QVERIFY(model.setData(model.index(0, Model::CustomNameColumn), QStringLiteral("Door")));
        QCOMPARE(inputJson(dev, 0).value(QStringLiteral("CustomName")).toString(), QStringLiteral("Door"));
        const QByteArray edited = doc.saveToBytes();
        QVERIFY(history->undo());
        QCOMPARE(doc.saveToBytes(), saved);
        // After the undo the name column is empty again.
        QCOMPARE(model.index(0, Model::CustomNameColumn).data().toString(), QString());
        QVERIFY(history->redo());
        QCOMPARE(doc.saveToBytes(), edited);
        history->attach(nullptr);
    }
};

QTEST_MAIN(tst_ZvDinChannelsConfigModel)
#include "tst_zvdinchannelsconfigmodel.moc"
