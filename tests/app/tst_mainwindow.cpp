/*
 * Exercises MainWindow as a whole: each slot builds a fresh window and checks its title, actions,
 * menus, tool bar and tabs through the window's accessors. The state tests close the window and
 * then read back what AppFixture::stored finds on disk. Several of them build a second window in
 * the same test, so that what the first wrote on close (geometry, page, selected device, last
 * configuration, language) is read again at construction. init clears the UI-state settings and
 * resets the language before every slot, so stored values come only from the running test. Each
 * data-driven slot pairs with an *_data slot of the same name that supplies its rows.
 */
#include <QAction>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QFile>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QJsonObject>
#include <QTest>
#include <QToolBar>

#include "app/mainwindow.h"
#include "app/mainwindowform.h"
#include "app/qtranslationswitch.h"
#include "app/zvconfigstorage.h"
#include "editors/zvdevicesconstatuswidget.h"
#include "appfixture.h"
#include "devops/hlbgtasklauncher.h"
#include "devops/hldevicesmonitor.h"
#include "devops/zvdevicesconctrl.h"
#include "devopsui/zvdevicesconctrlactions.h"
#include "discovery/netautodiscoveryserver.h"
#include "discovery/netautodiscoveryserverlist.h"
#include "editors/zvdevicefilterbox.h"
#include "hlconfig/hlconfig.h"
#include "tests/hlconfig/hlconfigfixture.h"
#include "hlconfig/hlconfigdevice.h"
#include "hlconfig/hlconfigdevicesctl.h"
#include "hlconfig/hldeviceconfigedit.h"
#include "uikit/hlmainwindowtracker.h"
#include "xwmeas/zvacqchannelconfig.h"
#include "xwmeas/zvacqconfig.h"
#include "xwmeas/zvconfig.h"
#include "xwmeas/deviceconfig.h"
#include "uikit/hluistatewidgetsettings.h"
#include "zvversion.h"

using namespace AppFixture;

class TestMainWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs once before any test. The identity makes the settings file name match the program's,
    // and a translations directory is linked beside the test binary.
    void initTestCase()
    {
        setIdentity();
        // The program finds its catalogues beside itself; give the test the same.
        const QString here = QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
        // The link is made only when nothing exists at that path. Its target is built from
        // ZV_BIN_DIR, and a failed link fails the whole test case.
        if (!QFile::exists(here))
            QVERIFY(QFile::link(qEnvironmentVariable("ZV_BIN_DIR") + QStringLiteral("/translations"), here));
    }

    // Runs before each test: removing every UI-state key and choosing the empty (system) language
    // gives each test a first-run start.
    void init()
    {
        clearUiState();
        QTranslationSwitch::instance()->setLanguage(QString());
    }

    // A window built from cleared settings: it starts maximised on the Devices tab with no
    // devices, module actions disabled and file actions enabled.
    void firstStart()
    {
        MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // "[*]" is Qt's window-modified placeholder; it shows nothing while isWindowModified is
        // false, as checked next.
        QCOMPARE(w.windowTitle(), QStringLiteral("ZV Configurator - " ZV_VERSION_TEXT "[*]"));
        QVERIFY(!w.isWindowModified());
        QVERIFY(w.isMaximized());
        QCOMPARE(w.form()->tabs->currentIndex(), 0);
        QCOMPARE(w.form()->tabs->currentWidget()->objectName(), QStringLiteral("tebDevices"));
        QCOMPARE(w.form()->tabs->tabText(0), QStringLiteral("Devices"));
        QVERIFY(w.storage()->config()->devicesCtl()->devices().isEmpty());
        QCOMPARE(QTranslationSwitch::instance()->language(), QString());
        // With no devices each module action stays disabled; QVERIFY2 reports the failing action's
        // object name.
        for (QAction *a : w.moduleActions())
            QVERIFY2(!a->isEnabled(), qPrintable(a->objectName()));
        for (QAction *a : {w.form()->actionConfigNew, w.form()->actionConfigLoad, w.form()->actionConfigSave})
            QVERIFY(a->isEnabled());
        // By the time it is shown, the window is the tracker's current window and the devices
        // monitor is running.
        QCOMPARE(HLMainWindowTracker::instance()->current(), &w);
        QVERIFY(HLDevicesMonitor::instance()->isRunning());
    }

    void actions_data()
    {
        // Columns: the object name, the expected text, the shortcut in portable text form, a
        // resource icon path (empty means no icon), and whether the tool tip must equal the text.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<bool>("toolTip");

        QTest::newRow("new") << "actionConfigNew" << "New Configuration" << "Ctrl+N" << ":/icons/file_new.png" << false;
        QTest::newRow("load") << "actionConfigLoad" << "Load Configuration from File..." << "Ctrl+O" << ":/icons/file_load.png" << false;
        QTest::newRow("save") << "actionConfigSave" << "Save Configuration to File..." << "Ctrl+S" << ":/icons/file_save.png" << false;
        QTest::newRow("read all") << "actionReadAllDevsConfig" << "Read All Modules Configuration" << "Ctrl+R" << ":/icons/devcfg_rd.png" << true;
        QTest::newRow("write all") << "actionWriteAllDevsConfig" << "Write All Modules Configuration" << "Ctrl+W" << ":/icons/devcfg_wr.png" << true;
        QTest::newRow("read sel") << "actionReadModulesConfig" << "Read Selected Modules Configuration..." << "Ctrl+Shift+R" << "" << true;
        QTest::newRow("write sel") << "actionWriteModulesConfig" << "Write Selected Modules Configuration..." << "Ctrl+Shift+W" << "" << true;
        QTest::newRow("reset") << "actionResetModules" << "Reset Selected Modules..." << "Ctrl+Shift+T" << "" << true;
        QTest::newRow("fw update") << "actionFirmwareUpdate" << "Firmware Update..." << "Ctrl+P" << ":/icons/firm_update.png" << false;
        QTest::newRow("fw file") << "actionWriteFirmwareFromFile" << "Write firmware from file..." << "Ctrl+Shift+P" << "" << false;
        QTest::newRow("log") << "actionShowCommissioningLog" << "Show commissioning log" << "Ctrl+L" << "" << false;
    }

    void actions()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, shortcut);
        QFETCH(QString, icon);
        QFETCH(bool, toolTip);

        MainWindow w;
        // The window is never shown; findChild searches its whole object tree for the named
        // action.
        auto *a = w.findChild<QAction *>(name);
        QVERIFY(a);
        QCOMPARE(a->text(), text);
        // Both sides are QKeySequence values, so a portable string such as "Ctrl+Shift+R" is
        // compared as keys, not as display text.
        QCOMPARE(a->shortcut(), QKeySequence(shortcut));
        // An empty icon column requires a null icon. A non-empty one requires an icon and that its
        // resource path exists.
        QCOMPARE(a->icon().isNull(), icon.isEmpty());
        if (!icon.isEmpty())
            QVERIFY(QFile::exists(icon));
        // Rows with false leave the tool tip unchecked; they do not require it to differ from the
        // text.
        if (toolTip)
            QCOMPARE(a->toolTip(), text);
    }

    // Checks the order of the menu bar, each menu's actions with separators written as "|", the
    // shared connection actions, and the tool bar layout.
    void menusAndToolBar()
    {
        MainWindow w;
        const MainWindowForm *f = w.form();
        QStringList menus;
        for (QAction *a : f->menubar->actions())
            menus << a->menu()->objectName();
        QCOMPARE(menus, (QStringList{"menuConfiguration", "menuEdit", "menuConnection", "menuAdditionalActions", "menuLanguage"}));

        // Turns an action list into names, with separators as "|", so that order and grouping
        // compare as one QStringList.
        auto names = [](const QList<QAction *> &actions) {
            QStringList out;
            for (QAction *a : actions)
                out << (a->isSeparator() ? QStringLiteral("|") : a->objectName());
            return out;
        };
        QCOMPARE(names(f->menuConfiguration->actions()),
                 (QStringList{"actionConfigNew", "actionConfigLoad", "actionConfigSave", "actionExportReport",
                              "actionCheckConfig", "|",
                              "actionReadAllDevsConfig", "actionWriteAllDevsConfig", "actionReadModulesConfig",
                              "actionWriteModulesConfig"}));
        QCOMPARE(names(f->menuEdit->actions()), (QStringList{"actionUndo", "actionRedo", "|", "actionRestore"}));
        // Undo and Redo use the standard key sequences, so their shortcuts follow the platform
        // rather than a fixed text.
        QCOMPARE(w.findChild<QAction *>(QStringLiteral("actionUndo"))->shortcut(), QKeySequence(QKeySequence::Undo));
        QCOMPARE(w.findChild<QAction *>(QStringLiteral("actionRedo"))->shortcut(), QKeySequence(QKeySequence::Redo));
        QCOMPARE(names(f->menuAdditionalActions->actions()),
                 (QStringList{"actionFirmwareUpdate", "actionWriteFirmwareFromFile", "actionResetModules", "|",
                              "actionShowCommissioningLog"}));
        const QList<QAction *> con = f->menuConnection->actions();
        // A pointer comparison: the connection menu holds the very action objects held by
        // conActions, plus the compare action found by name.
        QCOMPARE(con, (QList<QAction *>{w.conActions()->openAction(), w.conActions()->closeAction(), w.conActions()->browseAction(),
                                        w.findChild<QAction *>(QStringLiteral("actionCompareWithModules"))}));
        QCOMPARE(con.at(0)->shortcut(), QKeySequence(QStringLiteral("Ctrl+E")));
        QCOMPARE(con.at(1)->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
        QCOMPARE(con.at(2)->shortcut(), QKeySequence(QStringLiteral("Ctrl+B")));
        // The language menu shows the translation switch's own actions, as the same pointers in
        // the same order.
        QCOMPARE(f->menuLanguage->actions(), QTranslationSwitch::instance()->actions());

        const QList<QAction *> bar = f->toolBar->actions();
        QStringList barNames = names(bar);
        // 19 entries: twelve named actions, five separators and two widget actions. In the
        // expected list below, the filter box is at index 16 and the status widget at index 18,
        // the last.
        QCOMPARE(barNames.size(), 19);
        // The two widgets sit in widget actions without object names.
        QCOMPARE(f->toolBar->widgetForAction(bar.at(16)), w.filterBox());
        QCOMPARE(f->toolBar->widgetForAction(bar.at(18)), static_cast<QWidget *>(w.statusWidget()));
        // The two unnamed widget entries get labels, so the whole bar can be compared in one list.
        barNames[16] = QStringLiteral("filter");
        barNames[18] = QStringLiteral("status");
        QCOMPARE(barNames, (QStringList{"actionConfigNew", "actionConfigLoad", "actionConfigSave", "|",
                                        "actionUndo", "actionRedo", "actionRestore", "|",
                                        w.conActions()->openAction()->objectName(), w.conActions()->closeAction()->objectName(),
                                        w.conActions()->browseAction()->objectName(), "|", "actionReadAllDevsConfig",
                                        "actionWriteAllDevsConfig", "actionFirmwareUpdate", "|", "filter", "|", "status"}));
        QCOMPARE(w.toolBarArea(f->toolBar), Qt::TopToolBarArea);
        QVERIFY(f->toolBar->windowTitle().isEmpty());
    }

    // Seven tabs in order. Each page has an expected object name and text. Each page holds exactly
    // one direct child widget named after its editor, except Waveforms, which has none.
    void tabs()
    {
        MainWindow w;
        const QTabWidget *tabs = w.form()->tabs;
        const QStringList pages{"tebDevices", "tabChannels", "tabMeas", "tabDin", "tabEvents", "tabDout", "tabWaves"};
        const QStringList texts{"Devices", "Channels", "Measurements", "Discrete Inputs", "Events", "Discrete outputs", "Waveforms"};
        // The empty entry marks the Waveforms page as having no direct child widget.
        const QStringList editors{"devices", "channels", "meas", "din", "events", "dout", ""};
        QCOMPARE(tabs->count(), 7);
        for (int i = 0; i < 7; ++i) {
            QCOMPARE(tabs->widget(i)->objectName(), pages.at(i));
            QCOMPARE(tabs->tabText(i), texts.at(i));
            // FindDirectChildrenOnly keeps the widgets nested inside an editor out of the count.
            const QList<QWidget *> children = tabs->widget(i)->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
            if (editors.at(i).isEmpty()) {
                QVERIFY(children.isEmpty());
            } else {
                QCOMPARE(children.size(), 1);
                QCOMPARE(children.at(0)->objectName(), editors.at(i));
            }
        }
    }

    // The inner block ends the window's lifetime before anything is read, so everything written on
    // close or destruction is already in the file.
    void closeWritesEveryKey()
    {
        {
            MainWindow w;
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            // Index 4 (Events) makes the stored PageNum differ from the default 0.
            w.form()->tabs->setCurrentIndex(4);
            QVERIFY(w.close());
        }
        const QString g = QStringLiteral("ZvConfigurator/");
        // Every key must be present after close, even those holding defaults such as the empty
        // language.
        for (const char *key : {"Language", "WinState", "WinSize", "WinPos", "WinMaximized", "WinFullScreen", "PageNum", "SelectedDevice"})
            QVERIFY2(stored(g + QLatin1String(key)).isValid(), key);
        QCOMPARE(stored(g + "PageNum").toInt(), 4);
        // True, because a first start opens maximised, as firstStart checks.
        QCOMPARE(stored(g + "WinMaximized").toBool(), true);
        QCOMPARE(stored(g + "WinFullScreen").toBool(), false);
        QCOMPARE(stored(g + "Language").toString(), QString());
        QCOMPARE(stored(g + "SelectedDevice").toString(), QString());
        // Close also stores the last configuration, starts stopping the background tasks, stops
        // the devices monitor, and leaves the last discovery server stopped with two service
        // types.
        QVERIFY(stored(QStringLiteral("ZvConfigStorage/LastConfig")).isValid());
        QVERIFY(HLBgTaskLauncher::instance()->isStopping());
        QVERIFY(!HLDevicesMonitor::instance()->isRunning());
        const auto servers = XwMeas::NetAutodiscoveryServerList::instance()->servers();
        QVERIFY(!servers.isEmpty());
        QVERIFY(servers.last()->isStopped());
        QCOMPARE(servers.last()->serviceTypes().size(), 2);
    }

    // Geometry is written to the group the window reads at construction. Size and position are
    // restored without showing the window, and an empty WinState is tolerated.
    void restoresStoredGeometry()
    {
        HLUiStateWidgetSettings s(QStringLiteral("ZvConfigurator"));
        s.setValue(QStringLiteral("WinState"), QByteArray());
        s.setValue(QStringLiteral("WinSize"), QSize(640, 480));
        s.setValue(QStringLiteral("WinPos"), QPoint(30, 40));
        s.setValue(QStringLiteral("WinMaximized"), false);
        s.setValue(QStringLiteral("WinFullScreen"), false);
        MainWindow w;
        QVERIFY(!w.isMaximized());
        QVERIFY(!w.isFullScreen());
        QCOMPARE(w.size(), QSize(640, 480));
        QCOMPARE(w.pos(), QPoint(30, 40));
    }

    // Stored pages 0 to 6 are restored. An absent value, a value out of range or a non-numeric
    // value falls back to the first tab.
    void pageNum_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("page");
        QTest::newRow("absent") << QVariant() << 0;
        QTest::newRow("3") << QVariant(3) << 3;
        QTest::newRow("6, the last") << QVariant(6) << 6;
        // 7 equals the tab count, one past the last index, so it falls back to 0.
        QTest::newRow("7") << QVariant(7) << 0;
        QTest::newRow("-1") << QVariant(-1) << 0;
        QTest::newRow("not a number") << QVariant(QStringLiteral("abc")) << 0;
    }

    void pageNum()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, page);
        // The "absent" row writes nothing, leaving the key as init cleared it.
        if (stored.isValid())
            HLUiStateWidgetSettings(QStringLiteral("ZvConfigurator")).setValue(QStringLiteral("PageNum"), stored);
        MainWindow w;
        QCOMPARE(w.form()->tabs->currentIndex(), page);
    }

    // Closing while minimised keeps the stored geometry and full-screen flag, yet still rewrites
    // the page and the language.
    void closingMinimisedKeepsGeometry()
    {
        HLUiStateWidgetSettings s(QStringLiteral("ZvConfigurator"));
        s.setValue(QStringLiteral("WinState"), QByteArray("kept"));
        s.setValue(QStringLiteral("WinSize"), QSize(640, 480));
        s.setValue(QStringLiteral("WinPos"), QPoint(30, 40));
        s.setValue(QStringLiteral("WinMaximized"), false);
        s.setValue(QStringLiteral("WinFullScreen"), true);
        s.setValue(QStringLiteral("Language"), QStringLiteral("en"));
        {
            MainWindow w;
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            w.showMinimized();
            // Minimising goes through the window system, so QTRY_VERIFY polls until the state
            // arrives.
            QTRY_VERIFY(w.isMinimized());
            w.form()->tabs->setCurrentIndex(2);
            // Switches from the stored "en" to System before close, so the Language key is shown
            // to be rewritten.
            QTranslationSwitch::instance()->setLanguage(QString());
            w.close();
        }
        const QString g = QStringLiteral("ZvConfigurator/");
        QCOMPARE(stored(g + "WinState").toByteArray(), QByteArray("kept"));
        QCOMPARE(stored(g + "WinSize").toSize(), QSize(640, 480));
        QCOMPARE(stored(g + "WinPos").toPoint(), QPoint(30, 40));
        QCOMPARE(stored(g + "WinFullScreen").toBool(), true);
        QCOMPARE(stored(g + "PageNum").toInt(), 2);
        // Choosing "System" stores an empty language.
        QCOMPARE(stored(g + "Language").toString(), QString());
    }

    // Selects the second of two devices, then checks that the selection is stored under the
    // device's instance text and restored by the next window.
    void filterSelectionRoundTrip()
    {
        XwError err;
        {
            MainWindow w;
            HLConfigDevicesCtl *ctl = w.storage()->config()->devicesCtl();
            for (const char *addr : {"10.0.0.1", "10.0.0.2"}) {
                // One XwError serves both adds and is checked only at the end of the test.
                ctl->addDevice(ipRef(QLatin1String(addr)), err);
            }
            // Index 0 of the filter box is the all-modules entry (see itemText(0) in
            // russianRetranslates), and index 1 is the first device, so 2 is the second device.
            w.filterBox()->setCurrentIndex(2);
            w.close();
        }
        QCOMPARE(stored(QStringLiteral("ZvConfigurator/SelectedDevice")).toString(), QStringLiteral("Device2"));
        // The document comes back from "LastConfig", and with it the selected module.
        MainWindow w;
        QCOMPARE(w.filterBox()->currentIndex(), 2);
        QCOMPARE(w.filterBox()->currentText(), QStringLiteral("Rovas-ICP (IP: 10.0.0.2)"));
        QVERIFY(err.isSuccess());
    }

    // An edit marks the title and can be undone and redone from the
    // keyboard; New starts a document without the old one's history.
    void editHistoryFromKeyboard()
    {
        MainWindow w;
        w.show();
        // The window must be active, because the key sequences below go to it through the
        // keyboard.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        HLConfig *doc = w.storage()->config();
        XwError err;
        HLConfigDevice *device = doc->devicesCtl()->addDevice(ipRef(QStringLiteral("10.0.0.1")), err);
        QVERIFY(err.isSuccess());
        // A serialized snapshot, so that undo can be checked to restore the document byte for
        // byte.
        const QByteArray before = doc->saveToBytes();
        QAction *undo = w.findChild<QAction *>(QStringLiteral("actionUndo"));
        // Adding the device leaves nothing to undo; only the committed edit below records a step.
        QVERIFY(!undo->isEnabled());

        // Built before the channel change and committed after it. The commit marks the window,
        // enables Undo and puts the edit's label into the action text after "Undo: ".
        HLDeviceConfigEdit edit(device, QStringLiteral("Rename channel"));
        device->deviceConfig()->zvConfig()->acq()->channel(0)->setCustomName(QStringLiteral("Fan DE"));
        QVERIFY(edit.commit());
        const QByteArray after = doc->saveToBytes();
        QVERIFY(w.isWindowModified());
        QVERIFY(undo->isEnabled());
        QCOMPARE(undo->text(), QStringLiteral("Undo: Rename channel"));

        // Undo returns the document to the bytes held before the edit and clears the modified
        // mark; Redo restores both.
        QTest::keySequence(&w, QKeySequence::Undo);
        QCOMPARE(doc->saveToBytes(), before);
        QVERIFY(!w.isWindowModified());
        QTest::keySequence(&w, QKeySequence::Redo);
        QCOMPARE(doc->saveToBytes(), after);
        QVERIFY(w.isWindowModified());

        // New replaces the document and drops both the undo and the redo history.
        w.form()->actionConfigNew->trigger();
        QVERIFY(!w.isWindowModified());
        QVERIFY(!undo->isEnabled());
        QVERIFY(!w.findChild<QAction *>(QStringLiteral("actionRedo"))->isEnabled());
    }

    // An unsaved document comes back on the next start. Devices are added by IP and by name, the
    // first is removed, one is disabled and a channel is renamed and disabled; all of it must
    // round-trip byte for byte.
    void restartRestoresUnsavedEdits()
    {
        QByteArray before;
        {
            MainWindow w;
            HLConfigDevicesCtl *ctl = w.storage()->config()->devicesCtl();
            XwError err;
            ctl->addDevice(ipRef(QStringLiteral("10.0.0.1")), err);
            // Added by network name with a module type instead of an IP address, so both kinds of
            // reference go through the round trip.
            HLConfigDevice *pump = ctl->addDevice(netRef(QStringLiteral("pump-3"), moduleType(4, 1)), err);
            ctl->addDevice(ipRef(QStringLiteral("10.0.0.3")), err);
            // After the first device is removed, the next window still shows "Device2" first:
            // instance texts are not renumbered when a device is removed.
            ctl->removeDevice(ctl->devices().at(0));
            QVERIFY(err.isSuccess());
            pump->setEnabled(false);
            XwMeas::ZvAcqChannelConfig *channel = pump->deviceConfig()->zvConfig()->acq()->channel(3);
            channel->setCustomName(QStringLiteral("Pump NDE"));
            channel->setEnabled(false);
            // The snapshot is taken before close; the next window must load exactly these bytes.
            before = w.storage()->config()->saveToBytes();
            w.close();
        }
        MainWindow w;
        QCOMPARE(w.storage()->config()->saveToBytes(), before);
        QCOMPARE(w.storage()->config()->devicesCtl()->allDevices().at(0)->instanceText(), QStringLiteral("Device2"));
    }

    // Switches to Russian through the language menu. It checks retranslated texts in the form, the
    // connection actions, the filter box and Qt's own buttons, then that the choice is stored and
    // used at the next start.
    void russianRetranslates()
    {
        QTranslationSwitch *sw = QTranslationSwitch::instance();
        {
            MainWindow w;
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            QAction *russian = sw->actions().at(1);
            QCOMPARE(russian->data().toString(), QStringLiteral("ru"));
            russian->trigger();
            // Delivers the pending events posted by the switch before any text is checked.
            QCoreApplication::processEvents();
            QCOMPARE(sw->language(), QStringLiteral("ru"));
            QVERIFY(russian->isChecked());
            const MainWindowForm *f = w.form();
            QCOMPARE(f->menuConfiguration->title(), QStringLiteral("Конфигурация"));
            QCOMPARE(f->menuLanguage->title(), QStringLiteral("&Язык"));
            QCOMPARE(f->tabs->tabText(0), QStringLiteral("Устройства"));
            QCOMPARE(f->actionConfigNew->text(), QStringLiteral("Новая конфигурация"));
            QCOMPARE(w.conActions()->openAction()->text(), QStringLiteral("Подключиться к модулям"));
            QCOMPARE(russian->text(), QStringLiteral("Русский"));
            QCOMPARE(w.filterBox()->itemText(0), QStringLiteral("Все модули"));
            // The title stays the same in either language, and the modified mark stays off.
            QCOMPARE(w.windowTitle(), QStringLiteral("ZV Configurator - " ZV_VERSION_TEXT "[*]"));
        QVERIFY(!w.isWindowModified());
            // Qt's own catalogue is loaded too: standard buttons speak Russian.
            QDialogButtonBox box(QDialogButtonBox::Cancel);
            QCOMPARE(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Отмена"));
            w.close();
        }
        QCOMPARE(stored(QStringLiteral("ZvConfigurator/Language")).toString(), QStringLiteral("ru"));

        // The next start comes up in Russian; English switches it back.
        MainWindow w;
        QCOMPARE(w.form()->menuConfiguration->title(), QStringLiteral("Конфигурация"));
        // The third language action selects English, as language() confirms after the events are
        // processed.
        sw->actions().at(2)->trigger();
        QCoreApplication::processEvents();
        QCOMPARE(sw->language(), QStringLiteral("en"));
        QCOMPARE(w.form()->menuConfiguration->title(), QStringLiteral("Configuration"));
        QCOMPARE(w.form()->actionConfigNew->text(), QStringLiteral("New Configuration"));
    }

    // Choosing the language already in use must not reload the catalogues: a title set by hand
    // survives the second trigger.
    void sameLanguageDoesNothing()
    {
        QTranslationSwitch *sw = QTranslationSwitch::instance();
        MainWindow w;
        // The first trigger moves from System to English, so the second trigger is a repeat.
        sw->actions().at(2)->trigger();
        QCoreApplication::processEvents();
        w.form()->menuConfiguration->setTitle(QStringLiteral("marker"));
        sw->actions().at(2)->trigger();
        QCoreApplication::processEvents();
        // No reload, hence no language-change event re-applying the texts.
        QCOMPARE(w.form()->menuConfiguration->title(), QStringLiteral("marker"));
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
