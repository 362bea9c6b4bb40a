/*
 * Tests the relay table model, one instance per relay kind (low or high power) passed to its
 * constructor. It checks the fixed columns and widths, which relays each kind lists, tool tips on
 * high-power headers, translation of the Latching texts, edits with their undo and redo, refused
 * values, and binding the control and reset columns to event channels, including a reference left
 * on an event that was removed. Results are read through the model and through the module's saved
 * Dout JSON. Event cells pass ZvEventChannelSelectionDelegate::Params in the edit role, both when
 * the model hands values to the delegate and when setData receives them.
 */
#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonObject>
#include <QTest>
#include <QTranslator>

#include "editors/zvdevicefilterselection.h"
#include "editors/zvdoutchannelsconfigmodel.h"
#include "editors/zveventchannelselectiondelegate.h"
#include "editorsfixture.h"
#include "hlconfig/hlconfigchannelzvevent.h"
#include "hlconfig/hlconfigchannelzveventsctl.h"
#include "hlconfig/hlconfigchannelzvrefevent.h"
#include "hlconfig/hlconfigchannelzvrefsctl.h"
#include "hlconfig/hlconfigdevicezv.h"
#include "uikit/comboboxvalseditordelegate.h"
#include "uikit/spinboxdelegate.h"
#include "uikit/tableviewsettings.h"
#include "xwmeas/zvconfigrefevent.h"
#include "xwmeas/zvdoutchannelconfig.h"
#include "xwmeas/zvdoutchanneltype.h"
#include "xwmeas/zvdoutconfig.h"
#include "xwmeas/zveventconfig.h"
#include "xwmeas/zveventsconfig.h"

using namespace EditorsFixture;
using Model = ZvDoutChannelsConfigModel;
using Params = ZvEventChannelSelectionDelegate::Params;

namespace {

// Saves the module's configuration and returns entry number of Dout.lp, counted from 0.
QJsonObject lowPowerRelayJson(const HLConfigDevice *device, int number)
{
    QJsonObject json;
    zv(device)->saveConfig(json);
    return json.value(QStringLiteral("Dout")).toObject().value(QStringLiteral("lp")).toArray().at(number).toObject();
}

// Looks up the relay's control event in the device's reference controller; qobject_cast yields
// nullptr if the object found is not an event reference.
HLConfigChannelZvRefEvent *controlRef(const HLConfigDevice *device, int number)
{
    const XwMeas::ZvDoutChannelConfig *relay = zv(device)->dout()->lowPower().at(number);
    return qobject_cast<HLConfigChannelZvRefEvent *>(device->zvObject()->refsCtl()->refFor(relay->controlEvent()));
}

// Event channel number of the device's events controller, counted from 0, so number 1 is shown as
// Event 2.
HLConfigChannelZvEvent *eventChannel(const HLConfigDevice *device, int number)
{
    return device->zvObject()->eventsCtl()->channels().at(number);
}

// A setData value naming the chosen event; passing nullptr means no event, which unbinds.
QVariant chosen(HLConfigChannelZvEvent *event)
{
    Params params;
    params.current = event;
    return QVariant::fromValue(params);
}

// Answers the two uses of "Latching" differently, as a translation would.
class LatchingTranslator : public QTranslator
{
public:
    // Reports that it holds translations, as it loads no file.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *disambiguation, int) const override
    {
        // Only the source "Latching" in the model's context is answered; any other string gets a
        // null QString, so its source text is shown.
        if (qstrcmp(context, "ZvDoutChannelsConfigModel") || qstrcmp(source, "Latching"))
            return QString();
        // The "Param" disambiguation marks the header and gets one word; any other disambiguation,
        // as used by the cell value, gets the other.
        return QString::fromLatin1(disambiguation) == QLatin1String("Param") ? QStringLiteral("Verriegelung")
                                                                             : QStringLiteral("Selbsthaltend");
    }
};

} // namespace

class tst_ZvDoutChannelsConfigModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void columns()
    {
        // The column set is the same for both relay kinds; the low-power kind is used here.
        Model model(XwMeas::ZvDoutChannelTypes::relayLP());
        const QStringList headers{"En", "Module", "Channel", "Custom name", "Normal State", "Initial State",
                                  "Latching", "Delay", "Control Event", "Reset Event"};
        const QList<int> widths{40, 300, 70, 200, 180, 110, 110, 120, 200, 200};
        QCOMPARE(model.columnCount(), headers.size());
        for (int column = 0; column < headers.size(); ++column) {
            QCOMPARE(model.headerData(column, Qt::Horizontal).toString(), headers.at(column));
            QCOMPARE(model.paramWidth(column), widths.at(column));
        }
    }

    // Each relay is listed in the table of its kind only; a module without
    // relays of a kind adds no rows to that table.
    void rowsByKind_data()
    {
        QTest::addColumn<bool>("highPower");
        QTest::addColumn<QStringList>("modules");
        QTest::addColumn<QList<int>>("numbers");
        // Low power: the acquisition module lists relays 1 and 2 and the relay module relay 1.
        // High power: all four rows come from the relay module. Channel numbers start at 1 on each
        // module.
        QTest::newRow("low power") << false << QStringList{"10.0.0.1", "10.0.0.1", "10.0.0.2"} << QList<int>{1, 2, 1};
        QTest::newRow("high power") << true << QStringList(4, "10.0.0.2") << QList<int>{1, 2, 3, 4};
    }

    void rowsByKind()
    {
        QFETCH(bool, highPower);
        QFETCH(QStringList, modules);
        QFETCH(QList<int>, numbers);
        HLConfig doc;
        addModule(doc, QStringLiteral("10.0.0.1"), acquisitionModule());
        addModule(doc, QStringLiteral("10.0.0.2"), relayModule());
        Model model(highPower ? XwMeas::ZvDoutChannelTypes::relayHP() : XwMeas::ZvDoutChannelTypes::relayLP());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setConfig(&doc);
        QCOMPARE(model.rowCount(), modules.size());
        for (int row = 0; row < model.rowCount(); ++row) {
            const QString module = model.index(row, Model::ModuleColumn).data().toString();
            // The actual module text is printed when the check fails.
            QVERIFY2(module.endsWith(QStringLiteral("(IP: %1)").arg(modules.at(row))), qPrintable(module));
            QCOMPARE(model.index(row, Model::ChannelColumn).data().toInt(), numbers.at(row));
        }
    }

    // High-power relays never reach the module; every header of their
    // table says so, the low-power table's headers do not.
    void highPowerHeadersTellTheyAreNotWritten()
    {
        Model lp(XwMeas::ZvDoutChannelTypes::relayLP());
        Model hp(XwMeas::ZvDoutChannelTypes::relayHP());
        // Every high-power header carries the tool tip, and the same column of the low-power model
        // has none.
        for (int column = 0; column < hp.columnCount(); ++column) {
            QVERIFY(hp.headerData(column, Qt::Horizontal, Qt::ToolTipRole).toString().contains(
                QStringLiteral("not written to the module")));
            QVERIFY(lp.headerData(column, Qt::Horizontal, Qt::ToolTipRole).toString().isEmpty());
        }
    }

    void latchingHeaderAndValueTranslateApart()
    {
        HLConfig doc;
        HLConfigDevice *a = addModule(doc, QStringLiteral("10.0.0.1"));
        // The first relay is latching and the second is not, so the two rows show both values.
        zv(a)->dout()->lowPower().at(0)->setLatching(true);
        Model model(XwMeas::ZvDoutChannelTypes::relayLP());
        model.setConfig(&doc);
        QCOMPARE(model.index(0, Model::LatchingColumn).data().toString(), QStringLiteral("Latching"));
        QCOMPARE(model.index(1, Model::LatchingColumn).data().toString(), QStringLiteral("Non-Latching"));
        LatchingTranslator translator;
        // Installed after the English texts are checked; from here the header uses the "Param"
        // text and the cell and its combo items the other one.
        QVERIFY(QCoreApplication::installTranslator(&translator));
        QCOMPARE(model.headerData(Model::LatchingColumn, Qt::Horizontal).toString(), QStringLiteral("Verriegelung"));
        QCOMPARE(model.index(0, Model::LatchingColumn).data().toString(), QStringLiteral("Selbsthaltend"));
        // The last entry of the combo box items is the latching choice, translated like the cell.
        QCOMPARE(model.index(0, Model::LatchingColumn).data(ComboBoxValsEditorDelegate::ItemsRole)
                     .value<QList<ComboBoxValsEditorDelegate::Item>>().last().text,
                 QStringLiteral("Selbsthaltend"));
        // Removed before the local translator is destroyed, so later cases see English texts
        // again.
        QCoreApplication::removeTranslator(&translator);
    }

    // Every accepted edit is one modification: Undo gives back the saved
    // bytes, Redo the edited ones; the relay's JSON shows the edit.
    void editsAreUndoable_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("role");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("member");
        QTest::addColumn<QJsonValue>("stored");
        QTest::addColumn<QString>("shown");

        // Each row gives the column, the role used for setData, the value, the JSON member it
        // lands in, the stored value and the text shown afterwards.
        QTest::newRow("enable") << int(Model::EnabledColumn) << int(Qt::CheckStateRole) << QVariant(int(Qt::Checked))
                                << "Enabled" << QJsonValue(true) << "Yes";
        QTest::newRow("name") << int(Model::CustomNameColumn) << int(Qt::EditRole) << QVariant("Pump")
                              << "CustomName" << QJsonValue("Pump") << "Pump";
        QTest::newRow("normal state") << int(Model::NormalStateColumn) << int(Qt::EditRole)
                                      << QVariant("zv_dout_notmstate_en") << "NormOpState"
                                      << QJsonValue("zv_dout_notmstate_en") << "Normally Energized";
        // The initial state is set with a combo item whose value, true, is stored while its text
        // is shown.
        QTest::newRow("initial state") << int(Model::InitialStateColumn) << int(Qt::EditRole)
                                       << QVariant::fromValue(ComboBoxValsEditorDelegate::Item{"Alarm", true})
                                       << "InitialState" << QJsonValue(true) << "Alarm";
        QTest::newRow("latching") << int(Model::LatchingColumn) << int(Qt::EditRole) << QVariant(true) << "Latching"
                                  << QJsonValue(true) << "Latching";
        // Both ends of the delay range are accepted: 0 and 99999, shown with the " ms" suffix.
        QTest::newRow("delay 0") << int(Model::DelayColumn) << int(Qt::EditRole) << QVariant(0) << "Delay"
                                 << QJsonValue(0) << "0 ms";
        QTest::newRow("delay 99999") << int(Model::DelayColumn) << int(Qt::EditRole) << QVariant(99999) << "Delay"
                                     << QJsonValue(99999) << "99999 ms";
    }

    void editsAreUndoable()
    {
        QFETCH(int, column);
        QFETCH(int, role);
        QFETCH(QVariant, value);
        QFETCH(QString, member);
        QFETCH(QJsonValue, stored);
        QFETCH(QString, shown);
        HLConfig doc;
        HLConfigDevice *a = addModule(doc, QStringLiteral("10.0.0.1"));
        HLConfigModificationTracker *history = attachHistory(doc);
        Model model(XwMeas::ZvDoutChannelTypes::relayLP());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setConfig(&doc);
        const QByteArray saved = doc.saveToBytes();

        // Row 1 is the module's second low-power relay, read back with lowPowerRelayJson(a, 1).
        QVERIFY(model.setData(model.index(1, column), value, role));
        QCOMPARE(lowPowerRelayJson(a, 1).value(member), stored);
        QCOMPARE(model.index(1, column).data().toString(), shown);
        QCOMPARE(history->count(), 1);
        const QByteArray edited = doc.saveToBytes();
        QVERIFY(history->undo());
        QCOMPARE(doc.saveToBytes(), saved);
        QVERIFY(history->redo());
        QCOMPARE(doc.saveToBytes(), edited);
        // After the redo the cell shows the edited value again.
        QCOMPARE(model.index(1, column).data().toString(), shown);
        history->attach(nullptr);
    }

    // Out of range or not among the entries: refused, nothing recorded.
    void refusedEdits_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QVariant>("value");
        // One above the delay maximum, one below the minimum, and a normal state id that is not
        // among the entries.
        QTest::newRow("delay 100000") << int(Model::DelayColumn) << QVariant(100000);
        QTest::newRow("delay -1") << int(Model::DelayColumn) << QVariant(-1);
        QTest::newRow("unknown normal state") << int(Model::NormalStateColumn) << QVariant("zv_dout_other");
    }

    void refusedEdits()
    {
        QFETCH(int, column);
        QFETCH(QVariant, value);
        HLConfig doc;
        addModule(doc, QStringLiteral("10.0.0.1"));
        HLConfigModificationTracker *history = attachHistory(doc);
        Model model(XwMeas::ZvDoutChannelTypes::relayLP());
        model.setConfig(&doc);
        const QByteArray saved = doc.saveToBytes();
        QVERIFY(!model.setData(model.index(0, column), value));
        QCOMPARE(doc.saveToBytes(), saved);
        QCOMPARE(history->count(), 0);
        // The delegate roles report the same range, 0 to 99999, and the " ms" suffix, so the
        // editor cannot offer a refused delay.
        QCOMPARE(model.index(0, Model::DelayColumn).data(SpinBoxDelegate::MaximumRole).toInt(), 99999);
        QCOMPARE(model.index(0, Model::DelayColumn).data(SpinBoxDelegate::MinimumRole).toInt(), 0);
        QCOMPARE(model.index(0, Model::DelayColumn).data(SpinBoxDelegate::SuffixRole).toString(), QStringLiteral(" ms"));
        history->attach(nullptr);
    }

    // The edit value hands the delegate the document, the event the
    // reference resolves to, the row's module and the main filter's module.
    void eventCellEditValue()
    {
        HLConfig doc;
        HLConfigDevice *a = addModule(doc, QStringLiteral("10.0.0.1"));
        HLConfigDevice *b = addModule(doc, QStringLiteral("10.0.0.2"));
        // b gets one event, and the first relay of a is bound to it, so the edit value must
        // resolve the reference across modules.
        zv(b)->events()->addEvent();
        QVERIFY(controlRef(a, 0)->bindTo(eventChannel(b, 0)));
        ZvDeviceFilterSelection selection;
        selection.setDevice(a);
        Model model(XwMeas::ZvDoutChannelTypes::relayLP());
        model.setConfig(&doc);
        // The filter is on a, so filterDevice matches the row's own module here.
        model.followSelection(&selection);
        const auto control = model.index(0, Model::ControlEventColumn).data(Qt::EditRole).value<Params>();
        QVERIFY(control.resetAllowed);
        QCOMPARE(control.config, &doc);
        QCOMPARE(control.current, eventChannel(b, 0));
        QCOMPARE(control.localDevice, a);
        QCOMPARE(control.filterDevice, a);
        const auto reset = model.index(0, Model::ResetEventColumn).data(Qt::EditRole).value<Params>();
        // The reset reference is unbound, so no event is current.
        QCOMPARE(reset.current, nullptr);
        selection.setDevice(nullptr);
        // The filter device is read anew on each data call: clearing the selection clears it in
        // the edit value.
        QCOMPARE(model.index(0, Model::ControlEventColumn).data(Qt::EditRole).value<Params>().filterDevice, nullptr);
    }

    // Binding to another module's event stores its identifier and shows its
    // device text; an own event stores none and shows "<Local>"; no event
    // unbinds and shows nothing. Each is one modification.
    void bindingEvents_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("module");
        QTest::addColumn<bool>("unbind");
        QTest::addColumn<QString>("member");
        QTest::newRow("control, other module") << int(Model::ControlEventColumn) << "b" << false << "CtlEvt";
        QTest::newRow("control, own module") << int(Model::ControlEventColumn) << "a" << false << "CtlEvt";
        QTest::newRow("reset, other module") << int(Model::ResetEventColumn) << "b" << false << "RstEvt";
        QTest::newRow("reset, unbound") << int(Model::ResetEventColumn) << "a" << true << "RstEvt";
    }

    void bindingEvents()
    {
        QFETCH(int, column);
        QFETCH(QString, module);
        QFETCH(bool, unbind);
        QFETCH(QString, member);
        HLConfig doc;
        HLConfigDevice *a = addModule(doc, QStringLiteral("10.0.0.1"));
        HLConfigDevice *b = addModule(doc, QStringLiteral("10.0.0.2"));
        for (HLConfigDevice *device : {a, b}) {
            zv(device)->events()->addEvent();
            // Both modules get two events, the second named Trip, so index 1 is shown as "Event 2:
            // Trip".
            zv(device)->events()->addEvent()->setCustomName(QStringLiteral("Trip"));
        }
        HLConfigDevice *target = module == QLatin1String("a") ? a : b;
        Model model(XwMeas::ZvDoutChannelTypes::relayLP());
        model.setConfig(&doc);
        const QModelIndex cell = model.index(1, column);
        // For the unbind case the reference is bound first, before history is attached, so the
        // unbind is a real change and the only one recorded.
        if (unbind)
            QVERIFY(model.setData(cell, chosen(eventChannel(target, 1))));
        HLConfigModificationTracker *history = attachHistory(doc);
        const QByteArray saved = doc.saveToBytes();

        QVERIFY(model.setData(cell, chosen(unbind ? nullptr : eventChannel(target, 1))));
        QCOMPARE(history->count(), 1);
        const QJsonObject ref = lowPowerRelayJson(a, 1).value(member).toObject();
        // Valid is false for an unbound reference and true for a bound one.
        QCOMPARE(ref.value(QStringLiteral("Valid")).toBool(), !unbind);
        if (unbind) {
            QCOMPARE(cell.data().toString(), QString());
        } else {
            QCOMPARE(ref.value(QStringLiteral("Channel")).toInt(), 1);
            // Another module's event stores that module's instance text; an own event stores an
            // empty DeviceID.
            QCOMPARE(ref.value(QStringLiteral("DeviceID")).toString(), target == b ? b->instanceText() : QString());
            const QString device = target == b ? b->zvObject()->deviceText() : QStringLiteral("<Local>");
            QCOMPARE(cell.data().toString(), device + QStringLiteral(", Event 2: Trip"));
        }
        // A bound or empty reference has no error background.
        QCOMPARE(cell.data(Qt::BackgroundRole), QVariant());
        const QByteArray edited = doc.saveToBytes();
        QVERIFY(history->undo());
        QCOMPARE(doc.saveToBytes(), saved);
        QVERIFY(history->redo());
        QCOMPARE(doc.saveToBytes(), edited);
        history->attach(nullptr);
    }

    // A reference still bound to an event that is gone is neither shown as
    // bound nor as empty: it keeps its text on the error background, with a
    // tool tip saying the event no longer exists.
    void referenceToRemovedEventIsMarked_data()
    {
        QTest::addColumn<bool>("otherModule");
        QTest::newRow("other module") << true;
        QTest::newRow("own module") << false;
    }

    void referenceToRemovedEventIsMarked()
    {
        QFETCH(bool, otherModule);
        HLConfig doc;
        HLConfigDevice *a = addModule(doc, QStringLiteral("10.0.0.1"));
        HLConfigDevice *b = addModule(doc, QStringLiteral("10.0.0.2"));
        HLConfigDevice *target = otherModule ? b : a;
        zv(target)->events()->addEvent();
        // The reference is bound to this second event, at index 1.
        XwMeas::ZvEventConfig *second = zv(target)->events()->addEvent();
        Model model(XwMeas::ZvDoutChannelTypes::relayLP());
        model.setConfig(&doc);
        const QModelIndex cell = model.index(0, Model::ControlEventColumn);
        QVERIFY(model.setData(cell, chosen(eventChannel(target, 1))));
        const QString device = otherModule ? b->zvObject()->deviceText() : QStringLiteral("<Local>");
        QCOMPARE(cell.data().toString(), device + QStringLiteral(", Event 2"));
        QVERIFY(cell.data(Qt::ToolTipRole).toString().isEmpty());

        // After the removal, the reference keeps its event reference but resolves to no channel.
        zv(target)->events()->removeEvent(second);
        QVERIFY(controlRef(a, 0)->eventRef()->isValid());
        QVERIFY(!controlRef(a, 0)->channel());
        QCOMPARE(cell.data(Qt::BackgroundRole).value<QBrush>(), TableViewSettings::instance()->errorBrush());
        QVERIFY(cell.data(Qt::ToolTipRole).toString().contains(QStringLiteral("no longer exists")));
        // For another module the text uses its instance text, since no channel is left to give its
        // device text; an own event still shows "<Local>".
        QCOMPARE(cell.data().toString(), (otherModule ? b->instanceText() : device) + QStringLiteral(", Event 2"));
        // The delegate gets no current event, so the editor opens on no choice.
        QCOMPARE(cell.data(Qt::EditRole).value<Params>().current, nullptr);

        // An event with that number again: bound and shown normally.
        zv(target)->events()->addEvent();
        // Adding an event at index 1 again binds the same reference to the new channel.
        QCOMPARE(controlRef(a, 0)->channel(), eventChannel(target, 1));
        QCOMPARE(cell.data(Qt::BackgroundRole), QVariant());
        QVERIFY(cell.data(Qt::ToolTipRole).toString().isEmpty());
    }
};

QTEST_MAIN(tst_ZvDoutChannelsConfigModel)
#include "tst_zvdoutchannelsconfigmodel.moc"
