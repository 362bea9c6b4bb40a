// The firmware update dialog and the update of the marked modules against
// simulated modules and the simulated boot utility.
#include <QDir>
#include <QLabel>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "dialogdriver.h"
#include "devops/hlerrordescription.h"
#include "firmware/ferroprogram.h"
#include "firmware/qferroerror.h"
#include "firmware/qferrorun.h"
#include "firmwareui/firmwareupdatedialog.h"
#include "firmwareui/firmwareupdaterecordsmodel.h"
#include "firmwareui/firmwareupdateworkflow.h"
#include "fwupdate/firmwarefilesearch.h"
#include "tests/devops/devopsfixture.h"
#include "tests/firmware/ferrosimkit.h"
#include "tests/testenvironment.h"
#include "uikit/hluistatewidgetsettings.h"
#include "uikit/tableviewsettings.h"

// Each test gets a fresh state directory and cleared faults, program setting and remembered
// selection from init(); cleanup() stops that test's simulated modules.
class TestFirmwareUpdateWorkflow : public QObject
{
    Q_OBJECT

    // Modules on 127.0.0.<first + i>:502 with serial SIM-<n>, connected.
    bool startModules(int first, const QStringList &options)
    {
        // For example, first=231 and options {"fw=1.0.0", "fw=1.2.0"} give "<address
        // 231>:502,serial=SIM-231,fw=1.0.0" and the same for 232. An empty option adds no trailing
        // comma.
        QStringList modules;
        for (int i = 0; i < options.size(); ++i)
            modules << ModulesFixture::address(first + i) + QStringLiteral(":502,serial=SIM-%1").arg(first + i)
                           + (options[i].isEmpty() ? QString() : QStringLiteral(",") + options[i]);
        // The state directory is this test's temporary one, so bootMarkers() sees only this run's
        // markers. The trace lets tests count commands with takeTrace().
        if (!m_fx.sim.start(modules, {QStringLiteral("--state-dir"), m_state->path(), QStringLiteral("--trace")}))
            return false;
        // Each call replaces the document and controller left by an earlier call.
        m_fx.doc = std::make_unique<HLConfig>();
        m_fx.ctrl = std::make_unique<ZvDevicesConCtrl>();
        m_fx.ctrl->setReportResults(false);
        m_fx.ctrl->setOpenTimeoutMs(1500);
        // A single error object is shared by every addDevice call and is checked only after the
        // wait for connections. A failed add therefore shows up only in the final result.
        XwError err;
        for (int i = 0; i < options.size(); ++i)
            m_fx.doc->devicesCtl()->addDevice(ipRef(ModulesFixture::address(first + i)), err);
        m_fx.ctrl->setDevicesCtl(m_fx.doc->devicesCtl());
        m_fx.ctrl->allDevsOpenConnection();
        // Waits up to 10 s for each device in turn and gives up at the first one that does not
        // connect.
        for (HLConfigDevice *device : m_fx.devices()) {
            if (!ModulesFixture::waitForState(device, HLConfigDeviceStateRef::Connected, 10000))
                return false;
        }
        return err.isSuccess();
    }

    QString file(const QString &name) const { return m_kit->path(QStringLiteral("fw/") + name); }
    // Only file names are returned. Tests that run an update expect none left, as they would be if
    // a module stayed switched.
    QStringList bootMarkers() const { return QDir(m_state->path()).entryList({QStringLiteral("*.boot")}, QDir::Files); }

    static QVariant cell(FirmwareUpdateDialog &dialog, int row, int column, int role = Qt::DisplayRole)
    {
        // Reads through the dialog's model, exactly as the view would.
        return dialog.model()->data(dialog.model()->index(row, column), role);
    }

    FerroSimKit *m_kit = nullptr;
    std::unique_ptr<QTemporaryDir> m_state;
    ModulesFixture m_fx;

private Q_SLOTS:
    void initTestCase()
    {
        // Services start once for the whole class. The files below are written once into the kit's
        // fw folder and shared by all tests.
        ModulesFixture::startServices();
        m_kit = new FerroSimKit;
        ZV_REQUIRE_ENVIRONMENT(m_kit->isReady(), "the simulated boot utility is not built (zvferrosim)");
        QVERIFY(FerroSimKit::writeFirmware(file(QStringLiteral("1.2.zfw")), "1.2"));
        QVERIFY(FerroSimKit::writeFirmware(file(QStringLiteral("1.10.zfw")), "1.10"));
        QVERIFY(FerroSimKit::writeFirmware(file(QStringLiteral("1.2.0.zfw")), "1.2.0"));
        // Written for other module types, XB-900 and CB-300 (the latter with an extra "boot"
        // argument), so they never fit the simulated modules.
        QVERIFY(FerroSimKit::writeFirmware(file(QStringLiteral("other-9.zfw")), "9.0", "XB-900"));
        QVERIFY(FerroSimKit::writeFirmware(file(QStringLiteral("boot-8.zfw")), "8.0", "CB-300", "boot"));
        // A sixth file with no valid content: findFiles must skip it, and unreadableFile loads it
        // directly.
        QFile junk(file(QStringLiteral("broken.zfw")));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("no firmware");
    }

    void cleanupTestCase() { delete m_kit; }

    void init()
    {
        // A new temporary directory per test keeps simulator state and boot markers from leaking
        // between tests.
        m_state = std::make_unique<QTemporaryDir>();
        FerroSimKit::setStateDir(m_state->path());
        FerroSimKit::setFault({});
        // Removing the program setting makes the dialog use the kit's default program again after
        // aMissingProgramSwitchesNothing changed it.
        FerroSimKit::settings().remove(QLatin1String(FerroProgram::SettingKey));
        // Clears marks remembered by an earlier dialog, so statusesAndSelection starts with
        // nothing selected.
        HLUiStateWidgetSettings(QStringLiteral("FirmwareUpdateDialog")).remove(QStringLiteral("DeviceSelection"));
    }

    void cleanup() { m_fx.stop(); }

    void choosesTheNewestFittingFile()
    {
        XwError err;
        const FwRsaPublicKey key = FwFixtures::key(QStringLiteral("test-e3-rsa2048-public.pem"));
        FirmwareFileRecords files;
        for (const char *name : {"1.2.zfw", "other-9.zfw", "1.10.zfw", "boot-8.zfw", "1.2.0.zfw"})
            files += FirmwareFileSearch::loadFile(file(QString::fromLatin1(name)), key, err);
        // The loop shares one error object, so this checks all five loads at once.
        QVERIFY(err.isSuccess());
        const FirmwareRequirement req = FirmwareUpdateRecord::requirementFor(moduleType());
        // 1.10 wins over 1.2 and 1.2.0. As plain text "1.2" would sort after "1.10", so versions
        // must be compared part by part as numbers (10 > 2).
        QCOMPARE(files.value(FirmwareFileSearch::chooseFile(files, req)).info.versionText, QStringLiteral("1.10"));
        // Equal versions: the one found first stays.
        const FirmwareFileRecords equal{files[4], files[0]};
        // files[4] is 1.2.0 and files[0] is 1.2; chooseFile treats these as equal and returns
        // index 0, the one listed first.
        QCOMPARE(FirmwareFileSearch::chooseFile(equal, req), 0);
        // other-9 and boot-8 are for other module types, so nothing fits and the result is -1.
        QCOMPARE(FirmwareFileSearch::chooseFile({files[1], files[3]}, req), -1);
        // The whole search: directories walked recursively, broken files skipped.
        const FirmwareFileRecords found = FirmwareFileSearch::findFiles({m_kit->path(QStringLiteral("fw"))}, key);
        // Six files lie in the folder; broken.zfw is left out, giving 5.
        QCOMPARE(found.size(), 5);
        QCOMPARE(found.value(FirmwareFileSearch::chooseFile(found, req)).info.versionText, QStringLiteral("1.10"));
    }

    void firmwareDirectories_data()
    {
        // "@" is a throwaway root: the program runs from @/build/bin, the
        // user's data folder is @/home/data, the system's @/sys1 and @/sys2;
        // "~" is $HOME. `cache` puts a CMakeCache.txt beside the program
        // ("bin") or above it ("above"), or another project's above it.
        QTest::addColumn<QString>("cache");
        // listed: folders written to firmware.dirs beside the program. xdgSet: whether the XDG
        // variables point at the @ folders or are unset. expected: the exact order of the result.
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<bool>("xdgSet");
        QTest::addColumn<QStringList>("expected");
        const QString user = QStringLiteral("@/home/data/zvconfigurator/firmware");
        const QString sys1 = QStringLiteral("@/sys1/zvconfigurator/firmware");
        const QString sys2 = QStringLiteral("@/sys2/zvconfigurator/firmware");
        const QString beside = QStringLiteral("@/build/bin/firmware");
        QTest::newRow("installed: data folders only") << "" << QStringList() << true << QStringList{user, sys1, sys2};
        QTest::newRow("installed, standard XDG folders")
            << "" << QStringList() << false
            << QStringList{"~/.local/share/zvconfigurator/firmware", "/usr/local/share/zvconfigurator/firmware",
                           "/usr/share/zvconfigurator/firmware"};
        QTest::newRow("listed folders first, empty paths skipped")
            << "" << QStringList{"/opt/a", "", "/opt/b"} << true << QStringList{"/opt/a", "/opt/b", user, sys1, sys2};
        // A build tree of this project adds the folder beside the program, after all the others.
        QTest::newRow("build tree: cache above bin")
            << "above" << QStringList() << true << QStringList{user, sys1, sys2, beside};
        QTest::newRow("build tree: cache beside the program")
            << "bin" << QStringList{"/opt/a"} << true << QStringList{"/opt/a", user, sys1, sys2, beside};
        // A cache from a different project does not count as a build tree, so nothing is added
        // beside the program.
        QTest::newRow("another project's build tree")
            << "other" << QStringList() << true << QStringList{user, sys1, sys2};
        // sys2 with a trailing slash counts as sys2, and beside counts as the build-tree folder.
        // Both keep their listed places, and their later appearances are dropped.
        QTest::newRow("a folder named twice is searched once")
            << "above" << QStringList{sys2 + QStringLiteral("/"), "/opt/a", beside} << true
            << QStringList{sys2, "/opt/a", beside, user, sys1};
    }

    void firmwareDirectories()
    {
        QFETCH(QString, cache);
        QFETCH(QStringList, listed);
        QFETCH(bool, xdgSet);
        QFETCH(QStringList, expected);
        QTemporaryDir root;
        // Turns the row's placeholders into real paths; used for the written list and for the
        // expected result alike.
        const auto place = [&root](QString path) {
            return path.replace(QLatin1Char('@'), root.path()).replace(QLatin1Char('~'), QDir::homePath());
        };
        const QString app = root.filePath(QStringLiteral("build/bin"));
        QVERIFY(QDir().mkpath(app));
        // "bin" puts the cache in build/bin; "above" and "other" put it in build. "other" writes
        // only a foreign project name.
        if (!cache.isEmpty()) {
            QFile file(cache == QLatin1String("bin") ? app + QStringLiteral("/CMakeCache.txt")
                                                      : root.filePath(QStringLiteral("build/CMakeCache.txt")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(cache == QLatin1String("other") ? "CMAKE_PROJECT_NAME:STATIC=Other\n"
                                                       : "CMAKE_HOME_DIRECTORY:INTERNAL=/src\n"
                                                         "CMAKE_PROJECT_NAME:STATIC=ZvConfigurator\n");
        }
        if (!listed.isEmpty()) {
            // An INI array, FirmwareDirs/<i>/Path, one entry per listed folder, empty ones
            // included, so the search must skip them.
            QSettings list(app + QStringLiteral("/firmware.dirs"), QSettings::IniFormat);
            list.beginWriteArray(QStringLiteral("FirmwareDirs"));
            for (int i = 0; i < listed.size(); ++i) {
                list.setArrayIndex(i);
                list.setValue(QStringLiteral("Path"), place(listed[i]));
            }
            list.endArray();
        }
        // The variables are restored right after the call and before any QCOMPARE, which returns
        // on failure and would otherwise leave them changed for later tests.
        const QByteArray savedHome = qgetenv("XDG_DATA_HOME");
        const QByteArray savedDirs = qgetenv("XDG_DATA_DIRS");
        if (xdgSet) {
            qputenv("XDG_DATA_HOME", place(QStringLiteral("@/home/data")).toLocal8Bit());
            qputenv("XDG_DATA_DIRS", place(QStringLiteral("@/sys1:@/sys2")).toLocal8Bit());
        } else {
            qunsetenv("XDG_DATA_HOME");
            qunsetenv("XDG_DATA_DIRS");
        }
        const QStringList dirs = FirmwareFileSearch::directories(app);
        qputenv("XDG_DATA_HOME", savedHome);
        qputenv("XDG_DATA_DIRS", savedDirs);
        QStringList placed;
        for (const QString &dir : std::as_const(expected))
            placed << place(dir);
        QCOMPARE(dirs, placed);
        // Only a cache of this project counts: "bin" or "above" is true, "other" or none is false.
        QCOMPARE(FirmwareFileSearch::isBuildTree(app), cache == QLatin1String("bin") || cache == QLatin1String("above"));
    }

    void filesInTheUsersDataFolderAreFound()
    {
        // An installed program's own folder holds no firmware: files put in
        // the user's data folder are found, and the dialog names the folders.
        QVERIFY(startModules(236, {QStringLiteral("fw=1.0.0")}));
        QTemporaryDir data;
        const QString folder = data.filePath(QStringLiteral("zvconfigurator/firmware"));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::copy(file(QStringLiteral("1.10.zfw")), folder + QStringLiteral("/1.10.zfw")));
        const QByteArray saved = qgetenv("XDG_DATA_HOME");
        // Points the user's data folder at a temporary directory that holds only 1.10.zfw.
        qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
        {
            FirmwareUpdateDialog dialog(nullptr, m_fx.ctrl.get(), QString());
            // Column 1 is the status and column 4 the version of the chosen file.
            QCOMPARE(cell(dialog, 0, 1).toString(), QStringLiteral("New version available"));
            QCOMPARE(cell(dialog, 0, 4).toString(), QStringLiteral("1.10"));
            QCOMPARE(dialog.model()->sharedRecords().first()->fwFilePath(), folder + QStringLiteral("/1.10.zfw"));
            const QString shown = dialog.foldersLabel()->text();
            const QStringList dirs = FirmwareFileSearch::directories(QCoreApplication::applicationDirPath());
            // The test program's own folder is not a build tree here, so the user's folder comes
            // first.
            QCOMPARE(dirs.value(0), folder);
            QVERIFY(dirs.size() > 1); // the system's data folders too
            for (const QString &dir : dirs)
                QVERIFY2(shown.contains(dir), qPrintable(shown));
        }
        qputenv("XDG_DATA_HOME", saved);
        // When a file is given, the label names that file instead of the searched folders.
        FirmwareUpdateDialog picked(nullptr, m_fx.ctrl.get(), file(QStringLiteral("1.2.zfw")));
        QCOMPARE(picked.foldersLabel()->text(), QStringLiteral("Firmware file: ") + file(QStringLiteral("1.2.zfw")));
    }

    void statusesAndSelection()
    {
        // Module 231 runs 1.0.0, older than the file; module 232 runs 1.2.0, equal to it, so only
        // the first can be upgraded.
        QVERIFY(startModules(231, {QStringLiteral("fw=1.0.0"), QStringLiteral("fw=1.2.0")}));
        {
            FirmwareUpdateDialog dialog(nullptr, m_fx.ctrl.get(), file(QStringLiteral("1.2.0.zfw")));
            QCOMPARE(dialog.objectName(), QStringLiteral("FirmwareUpdateDialog"));
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Firmware Update"));
            QCOMPARE(dialog.model()->rowCount(), 2);
            QCOMPARE(cell(dialog, 0, 1).toString(), QStringLiteral("New version available"));
            QCOMPARE(cell(dialog, 1, 1).toString(), QStringLiteral("No update available"));
            // Only the upgradable row gets the good brush; the up-to-date row has no background.
            QCOMPARE(cell(dialog, 0, 0, Qt::BackgroundRole).value<QBrush>(), TableViewSettings::instance()->goodBrush());
            QVERIFY(!cell(dialog, 1, 0, Qt::BackgroundRole).isValid());
            QCOMPARE(cell(dialog, 0, 3).toString(), QStringLiteral("1.0.0"));
            QCOMPARE(cell(dialog, 1, 3).toString(), QStringLiteral("1.2.0"));
            QCOMPARE(cell(dialog, 0, 4).toString(), QStringLiteral("1.2.0"));
            QCOMPARE(cell(dialog, 0, 2).toString(), m_fx.device(0)->displayName());
            QVERIFY(dialog.programLabel()->text().contains(m_kit->linkPath()));
            // init() cleared the remembered marks, so nothing is selected and Ok is off.
            QVERIFY(!dialog.okButton()->isEnabled());

            dialog.selectAllUpgradableButton()->click();
            QCOMPARE(dialog.selectedRecords().size(), 1);
            QCOMPARE(dialog.selectedRecords().first()->configDevice(), m_fx.device(0));
            QVERIFY(dialog.okButton()->isEnabled());
            dialog.selectAllButton()->click();
            QCOMPARE(dialog.selectedRecords().size(), 2);
            // Selecting all upgradable also unmarks rows that cannot be upgraded, so of the two
            // rows marked by select all, only one remains.
            dialog.selectAllUpgradableButton()->click(); // clears the up-to-date one
            QCOMPARE(dialog.selectedRecords().size(), 1);
            dialog.clearButton()->click();
            QVERIFY(dialog.selectedRecords().isEmpty());
            QVERIFY(!dialog.okButton()->isEnabled());
            // The check box marks the record.
            QVERIFY(dialog.model()->setData(dialog.model()->index(1, 0), Qt::Checked, Qt::CheckStateRole));
            QCOMPARE(dialog.selectedRecords().size(), 1);
            QCOMPARE(dialog.selectedRecords().first()->configDevice(), m_fx.device(1));
        }
        // The marks are remembered per module.
        FirmwareUpdateDialog again(nullptr, m_fx.ctrl.get(), file(QStringLiteral("1.2.0.zfw")));
        QCOMPARE(again.selectedRecords().size(), 1);
        QCOMPARE(again.selectedRecords().first()->configDevice(), m_fx.device(1));
    }

    void noFittingFile()
    {
        QVERIFY(startModules(233, {QString()}));
        // Stores a mark for the module before the dialog exists, so the test can check the dialog
        // drops it.
        HLUiStateWidgetSettings(QStringLiteral("FirmwareUpdateDialog"))
            .subGroup(QStringLiteral("DeviceSelection"))
            .setValue(FirmwareUpdateDialog::selectionKey(m_fx.device(0)->refKey()), true);
        FirmwareUpdateDialog dialog(nullptr, m_fx.ctrl.get(), file(QStringLiteral("other-9.zfw")));
        QCOMPARE(cell(dialog, 0, 1).toString(), QStringLiteral("No firmware file"));
        QCOMPARE(cell(dialog, 0, 0, Qt::BackgroundRole).value<QBrush>(), TableViewSettings::instance()->disabledBrush());
        QVERIFY(cell(dialog, 0, 4).toString().isEmpty());
        // A row with no fitting file cannot be checked, and select all passes it over.
        QVERIFY(!(dialog.model()->flags(dialog.model()->index(0, 0)) & Qt::ItemIsEditable));
        QVERIFY(dialog.selectedRecords().isEmpty());
        dialog.selectAllButton()->click();
        QVERIFY(dialog.selectedRecords().isEmpty());
        QVERIFY(!dialog.okButton()->isEnabled());
    }

    void unreadableFile()
    {
        QVERIFY(startModules(234, {QString()}));
        // The spy must exist before the dialog, because the load error is reported while the
        // dialog is being built.
        QSignalSpy errors(HLErrorIndication::instance(), &HLErrorIndication::error);
        FirmwareUpdateDialog dialog(nullptr, m_fx.ctrl.get(), file(QStringLiteral("broken.zfw")));
        QCOMPARE(errors.size(), 1);
        const auto descr = errors.first().first().value<QSharedPointer<const HLErrorDescription>>();
        QCOMPARE(descr->text, QStringLiteral("Cannot load firmware file"));
        QCOMPARE(descr->error.type(), QStringLiteral("ferro-fw-parser"));
        QCOMPARE(cell(dialog, 0, 1).toString(), QStringLiteral("No firmware file"));
    }

    void updatesTwoModulesInOrderAndReconnects()
    {
        QVERIFY(startModules(235, {QString(), QString()}));
        FirmwareUpdateDialog dialog(nullptr, m_fx.ctrl.get(), file(QStringLiteral("1.2.0.zfw")));
        dialog.selectAllButton()->click();
        // The driver is created after the selection, so only the dialogs opened by updateModules
        // are seen. Its timer keeps polling inside their modal loops.
        DialogDriver driver;
        XwError err;
        const auto results = FirmwareUpdateWorkflow::updateModules(m_fx.ctrl.get(), dialog.selectedRecords(), err);
        QVERIFY2(err.isSuccess(), qPrintable(err.text()));
        // The title order shows the modules are updated one after another in the order 235, 236.
        QCOMPARE(driver.ferroTitles.size(), 2);
        QVERIFY(driver.ferroTitles[0].contains(QLatin1String("127.0.0.235")));
        QVERIFY(driver.ferroTitles[0].endsWith(QLatin1String(": firmware update")));
        QVERIFY(driver.ferroTitles[1].contains(QLatin1String("127.0.0.236")));
        QVERIFY(driver.boxTexts.isEmpty());
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(results[i].outcome, FirmwareUpdater::Outcome::Updated);
            QCOMPARE(results[i].versionAfter, QStringLiteral("1.2.0"));
            QCOMPARE(ModulesFixture::conState(m_fx.device(i)), int(HLConfigDeviceStateRef::Connected));
        }
        // No marker is left, so both modules left boot mode.
        QVERIFY(bootMarkers().isEmpty());
    }

    void aFailureOnTheFirstModuleDoesNotPreventTheSecond()
    {
        QVERIFY(startModules(237, {QString(), QString()}));
        // The fault applies only to SIM-237, the first module, so the second runs normally.
        FerroSimKit::setFault("only=SIM-237,error-at=50,code=-1014,type=device");
        FirmwareUpdateDialog dialog(nullptr, m_fx.ctrl.get(), file(QStringLiteral("1.2.0.zfw")));
        dialog.selectAllButton()->click();
        DialogDriver driver;
        XwError err;
        const auto results = FirmwareUpdateWorkflow::updateModules(m_fx.ctrl.get(), dialog.selectedRecords(), err);
        // The overall error keeps the first module's failure even though the second one succeeded.
        QCOMPARE(err.code(), -1014);
        QCOMPARE(driver.boxTexts, QStringList{"Device error (-1014): Invalid firmware hash"});
        QCOMPARE(results[0].outcome, FirmwareUpdater::Outcome::Failed);
        QCOMPARE(results[0].versionAfter, QStringLiteral("1.0.0"));
        QCOMPARE(results[1].outcome, FirmwareUpdater::Outcome::Updated);
        QCOMPARE(results[1].versionAfter, QStringLiteral("1.2.0"));
        // The failed module was switched, so it is connected again.
        QCOMPARE(ModulesFixture::conState(m_fx.device(0)), int(HLConfigDeviceStateRef::Connected));
        QCOMPARE(ModulesFixture::conState(m_fx.device(1)), int(HLConfigDeviceStateRef::Connected));
    }

    void aMissingProgramSwitchesNothing()
    {
        QVERIFY(startModules(238, {QString()}));
        FerroSimKit::settings().setValue(QLatin1String(FerroProgram::SettingKey), QStringLiteral("no-such-ferro"));
        FirmwareUpdateDialog dialog(nullptr, m_fx.ctrl.get(), file(QStringLiteral("1.2.0.zfw")));
        QVERIFY(dialog.programLabel()->text().contains(QLatin1String("'no-such-ferro' not found")));
        dialog.selectAllButton()->click();
        // Created after the dialog, so the spy counts only the error raised by the update, not the
        // one shown in the label.
        QSignalSpy errors(HLErrorIndication::instance(), &HLErrorIndication::error);
        // Discards earlier trace lines, so the count below covers only this update.
        m_fx.sim.takeTrace();
        XwError err;
        const auto results = FirmwareUpdateWorkflow::updateModules(m_fx.ctrl.get(), dialog.selectedRecords(), err);
        QCOMPARE(err.code(), int(QFerroError::ProgramNotFound));
        QCOMPARE(results[0].outcome, FirmwareUpdater::Outcome::NotProcessed);
        QCOMPARE(errors.size(), 1);
        // No boot-mode command reached the simulator, so the module was never switched.
        QCOMPARE(ZvSimProcess::count(m_fx.sim.takeTrace(), " boot-mode"), 0);
        QVERIFY(bootMarkers().isEmpty());
        QCOMPARE(ModulesFixture::conState(m_fx.device(0)), int(HLConfigDeviceStateRef::Connected));
    }

    void cancellingLeavesNoProcess()
    {
        QVERIFY(startModules(239, {QString()}));
        FerroSimKit::setFault("hang-at=20");
        FirmwareUpdateDialog dialog(nullptr, m_fx.ctrl.get(), file(QStringLiteral("1.2.0.zfw")));
        dialog.selectAllButton()->click();
        // The driver answers Yes to the stop question raised by Escape.
        DialogDriver driver(true);
        qint64 pid = 0;
        driver.onFerroDialog = [&pid](QFerroDialog *ferro) {
            pid = ferro->runner()->processId();
            // Parented to the boot utility dialog, so the key is not sent if that dialog is
            // already gone. The 300 ms delay lets the run get under way first.
            QTimer::singleShot(300, ferro, [ferro] { QTest::keyClick(ferro, Qt::Key_Escape); });
        };
        XwError err;
        const auto results = FirmwareUpdateWorkflow::updateModules(m_fx.ctrl.get(), dialog.selectedRecords(), err);
        QCOMPARE(err.code(), int(QFerroError::Cancelled));
        QCOMPARE(results[0].outcome, FirmwareUpdater::Outcome::Failed);
        QVERIFY(pid > 0);
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        // The process is either gone, or left only as a zombie whose /proc stat state is Z.
        QVERIFY(!stat.open(QIODevice::ReadOnly) || stat.readAll().contains(") Z "));
        // Nothing was handed over: the module keeps its old firmware.
        QVERIFY(results[0].versionAfter.isEmpty() || results[0].versionAfter == QLatin1String("1.0.0"));
    }
};

QTEST_MAIN(TestFirmwareUpdateWorkflow)
#include "tst_firmwareupdateworkflow.moc"
