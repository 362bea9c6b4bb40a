/*
 * Tests the discrete-input channels tab as a widget: the view's setup, row filtering by module,
 * switching an input with a mouse click, typing a name through the item editor, and column widths
 * kept across widget instances. Each case shows a Tab over a fresh HLConfig, drives it with real
 * mouse and key events, then checks the saved JSON and the modification history. Settings use the
 * INI format under fixed organization and application names, and init removes the stored UI state,
 * so every case starts from the default column widths.
 */
#include <QApplication>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonObject>
#include <QSettings>
#include <QTest>

#include "editors/zvdevicefilterselection.h"
#include "editors/zvdinchannelsconfigmodel.h"
#include "editors/zvdinchannelsconfigwidget.h"
#include "editorsfixture.h"
#include "hlconfig/hlconfigchannelzvdin.h"
#include "hlconfig/hlconfigdevicechannelsource.h"
#include "uikit/hluistatesettings.h"
#include "uikit/hluistatewidgetsettings.h"
#include "uikit/tablecopyaction.h"
#include "uikit/tableparamsview.h"
#include "xwmeas/zvdinconfig.h"

using namespace EditorsFixture;
using Model = ZvDinChannelsConfigModel;

namespace {

// Saves the module's configuration and returns entry number of Din.Channels, counted from 0.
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
    // Used to build a channel whose own flag is off while the input it wraps is unchanged.
    bool isOwnEnabled() const override { return false; }
};

// Centre of the cell's rectangle in viewport coordinates, which is where the mouse events below
// are sent.
QPoint cellCenter(const TableParamsView *view, int row, int column)
{
    return view->visualRect(view->model()->index(row, column)).center();
}

// The tab as the main window shows it.
struct Tab
{
    // Hands the widget the document and the filter, sizes it and shows it; the widget lives as
    // long as the Tab, which headerSurvivesRebuild relies on.
    Tab(HLConfig *doc, ZvDeviceFilterSelection *selection)
    {
        widget.setConfig(doc, selection);
        widget.resize(900, 400);
        widget.show();
    }
    TableParamsView *view() const { return widget.view(); }

    ZvDinChannelsConfigWidget widget;
};

} // namespace

class tst_ZvDinChannelsConfigWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The format and the names must be set before the first QSettings use, so stored UI state
        // goes to one known INI store.
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QCoreApplication::setOrganizationName(QStringLiteral("Norvel"));
        QCoreApplication::setApplicationName(QStringLiteral("ZV Configurator"));
    }

    // Every case starts from no stored layout.
    void init() { HLUiStateSettings::instance()->remove(QString()); }

    void layout()
    {
        HLConfig doc;
        ZvDeviceFilterSelection selection;
        Tab tab(&doc, &selection);
        QCOMPARE(tab.view()->objectName(), QStringLiteral("channelsView"));
        QCOMPARE(tab.widget.focusProxy(), tab.view());
        // The first action on the view is the table copy action.
        QVERIFY(qobject_cast<TableCopyAction *>(tab.view()->actions().value(0)));
        QVERIFY(tab.view()->horizontalHeader()->stretchLastSection());
        QVERIFY(!tab.view()->verticalHeader()->isVisible());
        QVERIFY(tab.view()->alternatingRowColors());
    }

    // A module without inputs leaves the table empty while the filter is
    // on it; the table fills again when the filter moves on.
    void moduleFilter()
    {
        HLConfig doc;
        HLConfigDevice *relays = addModule(doc, QStringLiteral("10.0.0.2"), relayModule());
        HLConfigDevice *acq = addModule(doc, QStringLiteral("10.0.0.1"));
        ZvDeviceFilterSelection selection;
        Tab tab(&doc, &selection);
        // No filter device is set, so the acquisition module's single input is listed.
        QCOMPARE(tab.view()->model()->rowCount(), 1);
        selection.setDevice(relays);
        QCOMPARE(tab.view()->model()->rowCount(), 0);
        selection.setDevice(acq);
        QCOMPARE(tab.view()->model()->rowCount(), 1);
        QVERIFY(tab.view()->model()->index(0, Model::ModuleColumn).data().toString().endsWith(
            QStringLiteral("(IP: 10.0.0.1)")));
    }

    // A click on the En cell switches the input; on a channel whose own
    // flag is off it does nothing.
    void enabledByClick_data()
    {
        QTest::addColumn<bool>("ownEnabled");
        QTest::newRow("own flag on") << true;
        QTest::newRow("own flag off") << false;
    }

    void enabledByClick()
    {
        QFETCH(bool, ownEnabled);
        HLConfig doc;
        HLConfigDevice *dev = addModule(doc, QStringLiteral("10.0.0.1"));
        // The added channel wraps the first input with its own flag off; the click below goes to
        // the last row.
        if (!ownEnabled)
            dev->channelSource()->addChannel(new SwitchedOffInput(dev->channelSource(), zv(dev)->din()->channels().first()));
        HLConfigModificationTracker *history = attachHistory(doc);
        ZvDeviceFilterSelection selection;
        Tab tab(&doc, &selection);
        // The view needs real geometry before visualRect gives a cell position a click can hit.
        QVERIFY(QTest::qWaitForWindowExposed(&tab.widget));
        const QByteArray saved = doc.saveToBytes();
        const int row = tab.view()->model()->rowCount() - 1;

        QTest::mouseClick(tab.view()->viewport(), Qt::LeftButton, {}, cellCenter(tab.view(), row, Model::EnabledColumn));
        // The stored flag turns on only when the own flag allows it; otherwise it stays off, as it
        // was.
        QCOMPARE(inputJson(dev, 0).value(QStringLiteral("Enabled")).toBool(), ownEnabled);
        QCOMPARE(history->count(), ownEnabled ? 1 : 0);
        if (ownEnabled) {
            QCOMPARE(tab.view()->model()->index(row, Model::EnabledColumn).data(Qt::CheckStateRole).toInt(),
                     int(Qt::Checked));
            QVERIFY(history->undo());
            // Undo returns the saved bytes and the check box to Unchecked.
            QCOMPARE(doc.saveToBytes(), saved);
            QCOMPARE(tab.view()->model()->index(row, Model::EnabledColumn).data(Qt::CheckStateRole).toInt(),
                     int(Qt::Unchecked));
        } else {
            QCOMPARE(doc.saveToBytes(), saved);
        }
        history->attach(nullptr);
    }

    void nameTyped()
    {
        HLConfig doc;
        HLConfigDevice *dev = addModule(doc, QStringLiteral("10.0.0.1"));
        HLConfigModificationTracker *history = attachHistory(doc);
        ZvDeviceFilterSelection selection;
        Tab tab(&doc, &selection);
        // An active window is needed for focus and key events to reach the view.
        QVERIFY(QTest::qWaitForWindowActive(&tab.widget));
        const QByteArray saved = doc.saveToBytes();
        tab.widget.setFocus();
        // Focus given to the widget lands on the view, its focus proxy.
        QCOMPARE(QApplication::focusWidget(), tab.view());
        tab.view()->setCurrentIndex(tab.view()->model()->index(0, Model::CustomNameColumn));
        // F2 opens the editor on the current cell; the typed text and Return go to whatever now
        // has focus, which is that editor.
        QTest::keyClick(tab.view(), Qt::Key_F2);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Door"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // Retries, since the committed text may reach the document only after pending events run.
        QTRY_COMPARE(inputJson(dev, 0).value(QStringLiteral("CustomName")).toString(), QStringLiteral("Door"));
        QCOMPARE(history->count(), 1);
        QVERIFY(history->undo());
        QCOMPARE(doc.saveToBytes(), saved);
        history->attach(nullptr);
    }

    void headerSurvivesRebuild()
    {
        HLConfig doc;
        addModule(doc, QStringLiteral("10.0.0.1"));
        ZvDeviceFilterSelection selection;
        {
            Tab tab(&doc, &selection);
            QVERIFY(QTest::qWaitForWindowExposed(&tab.widget));
            QHeaderView *header = tab.view()->horizontalHeader();
            QCOMPARE(header->sectionSize(Model::ChannelColumn), 60);
            // The channel section's right edge: its viewport position plus the 60-pixel width
            // minus 1, where a drag resizes the section.
            const int edge = header->sectionViewportPosition(Model::ChannelColumn) + 60 - 1;
            const int y = header->height() / 2;
            QTest::mousePress(header->viewport(), Qt::LeftButton, {}, QPoint(edge, y));
            QTest::mouseMove(header->viewport(), QPoint(edge + 20, y));
            QTest::mouseMove(header->viewport(), QPoint(edge + 45, y));
            // The press at the edge and the release 45 pixels right widen the section from 60 to
            // 105.
            QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, QPoint(edge + 45, y));
            QCOMPARE(header->sectionSize(Model::ChannelColumn), 105);
        }
        // After the first tab is destroyed at the end of the block, the widget's settings group
        // holds a column state.
        QVERIFY(HLUiStateWidgetSettings(QStringLiteral("ZvDinChannelsConfigWidget"))
                    .contains(QStringLiteral("TableViewColumnsState")));
        Tab tab(&doc, &selection);
        // A new tab takes the stored width of 105 for the dragged column, while an untouched
        // column keeps its default of 300.
        QCOMPARE(tab.view()->horizontalHeader()->sectionSize(Model::ChannelColumn), 105);
        QCOMPARE(tab.view()->horizontalHeader()->sectionSize(Model::ModuleColumn), 300);
    }
};

QTEST_MAIN(tst_ZvDinChannelsConfigWidget)
#include "tst_zvdinchannelsconfigwidget.moc"
