/*
 * Tests HLChannelsModel through a small subclass that keeps only acquisition channels and shows,
 * for each row, its module (column 0) and the channel's custom name (column 1). The rows must
 * follow devices added to and removed from the document and the module chosen in a
 * ZvDeviceFilterSelection, and a change made straight on a channel's config must reach its cell.
 * Edits through setData must go through the undo history: quick edits of one cell merge into a
 * single step, and an edit that ends where it began leaves no step. The acquisition module used
 * has 4 acquisition channels, so every module adds four rows.
 */
#include <QAbstractItemModelTester>
#include <QTest>

#include "editors/hlchannelsmodel.h"
#include "editors/zvdevicefilterselection.h"
#include "editorsfixture.h"
#include "hlconfig/hlconfigchannelfilterzvacq.h"
#include "hlconfig/hlconfigchannelzvacq.h"
#include "xwmeas/zvacqchannelconfig.h"
#include "xwmeas/zvacqconfig.h"

using namespace EditorsFixture;

namespace {

// The acquisition channel's custom name, as a plain text column.
class CustomNameColumn : public TableParameter<HLConfigChannel *>
{
public:
    QString name() const override { return QStringLiteral("Custom name"); }
    QVariant displayData(HLConfigChannel *channel, int role) const override
    {
        // Only the display and edit roles carry the name; any other role gets an invalid QVariant,
        // so the view uses its defaults.
        if (role != Qt::DisplayRole && role != Qt::EditRole)
            return QVariant();
        return acq(channel)->customName();
    }
    bool setEditData(HLConfigChannel *channel, const QVariant &value, int role) override
    {
        // Only EditRole writes; returning false tells the model that nothing was set.
        if (role != Qt::EditRole)
            return false;
        acq(channel)->setCustomName(value.toString());
        return true;
    }

private:
    static XwMeas::ZvAcqChannelConfig *acq(HLConfigChannel *channel)
    {
        // The qobject_cast depends on the model's acquisition filter, which lets only acquisition
        // channels become rows.
        return qobject_cast<HLConfigChannelZvAcq *>(channel)->acqConfig();
    }
};

class AcqNamesModel : public HLChannelsModel
{
public:
    AcqNamesModel()
    {
        // The filter must be added before the columns; addDeviceColumn puts the module in column 0
        // and the custom name lands in column 1.
        addFilter(new HLConfigChannelFilterZvAcq);
        addDeviceColumn();
        addParameter(new CustomNameColumn);
    }
};

QStringList moduleColumn(const QAbstractItemModel &model)
{
    QStringList texts;
    // One text per row, from column 0.
    for (int row = 0; row < model.rowCount(); ++row)
        texts << model.index(row, 0).data().toString();
    return texts;
}

} // namespace

class tst_HLChannelsModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rowsFollowDocumentAndModuleFilter()
    {
        HLConfig doc;
        HLConfigDevice *a = addModule(doc, QStringLiteral("10.0.0.1"));
        AcqNamesModel model;
        // The tester checks the model's invariants during every change below and reports any
        // breach as a test failure.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        ZvDeviceFilterSelection selection;
        model.setConfig(&doc);
        model.followSelection(&selection);
        // One module with four acquisition channels gives 4 rows; the second module makes 8.
        QCOMPARE(model.rowCount(), 4);

        HLConfigDevice *b = addModule(doc, QStringLiteral("10.0.0.2"));
        QCOMPARE(model.rowCount(), 8);
        const QString bText = moduleColumn(model).last();
        // The module text ends with its address, which tells b's rows apart from a's.
        QVERIFY2(bText.endsWith(QStringLiteral("(IP: 10.0.0.2)")), qPrintable(bText));

        selection.setDevice(b);
        // With b selected, only b's four rows remain.
        QCOMPARE(moduleColumn(model), QStringList(4, bText));
        selection.setDevice(nullptr);
        QCOMPARE(model.rowCount(), 8);
        selection.setDevice(a);
        // a is still selected while b is removed; removing a too leaves no rows, and an index past
        // the end has no flags.
        doc.devicesCtl()->removeDevice(b);
        QCOMPARE(model.rowCount(), 4);
        doc.devicesCtl()->removeDevice(a);
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.index(0, 0).flags(), Qt::NoItemFlags);
    }

    void rowFollowsChannelChange()
    {
        HLConfig doc;
        HLConfigDevice *a = addModule(doc, QStringLiteral("10.0.0.1"));
        AcqNamesModel model;
        model.setConfig(&doc);
        // The name is changed on the channel config, not through the model, and the row follows
        // it.
        zv(a)->acq()->channels().at(2)->setCustomName(QStringLiteral("Fan"));
        QCOMPARE(model.index(2, 1).data().toString(), QStringLiteral("Fan"));
    }

    // An edit through the table is one modification: Undo gives back the
    // document byte for byte, Redo the edited one; a quick second edit of
    // the same cell joins the first, an edit that changes nothing adds none.
    void editsAreUndoable()
    {
        HLConfig doc;
        addModule(doc, QStringLiteral("10.0.0.1"));
        HLConfigModificationTracker *history = attachHistory(doc);
        AcqNamesModel model;
        model.setConfig(&doc);
        const QByteArray saved = doc.saveToBytes();

        // "Pum" then "Pump" in quick succession merge into one step; setting "Pump" again changes
        // nothing, so the count stays 1.
        QVERIFY(model.setData(model.index(1, 1), QStringLiteral("Pum")));
        QVERIFY(model.setData(model.index(1, 1), QStringLiteral("Pump")));
        QCOMPARE(history->count(), 1);
        QVERIFY(history->isModified());
        model.setData(model.index(1, 1), QStringLiteral("Pump"));
        QCOMPARE(history->count(), 1);
        const QByteArray edited = doc.saveToBytes();
        QVERIFY(edited != saved);

        QVERIFY(model.setData(model.index(2, 1), QStringLiteral("Fan")));
        QCOMPARE(history->count(), 2);
        // The first undo goes back to the state after the merged edit, the second to the saved
        // bytes, with the document no longer modified.
        QVERIFY(history->undo());
        QCOMPARE(doc.saveToBytes(), edited);
        QVERIFY(history->undo());
        QCOMPARE(doc.saveToBytes(), saved);
        QCOMPARE(model.index(1, 1).data().toString(), QString());
        QVERIFY(!history->isModified());
        QVERIFY(history->redo());
        QCOMPARE(doc.saveToBytes(), edited);
        QCOMPARE(model.index(1, 1).data().toString(), QStringLiteral("Pump"));
        // The tracker is a singleton, so it is detached before the document goes out of scope.
        history->attach(nullptr);
    }

    // Typing back what was there before, within the merge window, leaves
    // nothing to undo.
    void editUndoneByMergeLeavesNoModification()
    {
        HLConfig doc;
        addModule(doc, QStringLiteral("10.0.0.1"));
        HLConfigModificationTracker *history = attachHistory(doc);
        AcqNamesModel model;
        model.setConfig(&doc);
        QVERIFY(model.setData(model.index(0, 1), QStringLiteral("X")));
        // "X" and then back to empty merge into one step that changes nothing, so no step remains
        // and the document is unmodified.
        QVERIFY(model.setData(model.index(0, 1), QString()));
        QCOMPARE(history->count(), 0);
        QVERIFY(!history->isModified());
        history->attach(nullptr);
    }
};

QTEST_MAIN(tst_HLChannelsModel)
#include "tst_hlchannelsmodel.moc"
