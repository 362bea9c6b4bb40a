/*
 * Tests the boot utility dialog against the simulated utility, launched as a real process. Each
 * test sets the simulator's fault string first, because building the dialog already starts the
 * run: formAtStart sees it running straight after construction. args() supplies fixed module
 * arguments plus the firmware file written in initTestCase. follow() records the stage texts and
 * progress values the widgets show. A DialogDriver answers message boxes and stop questions
 * wherever a test expects them.
 */
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "dialogdriver.h"
#include "firmware/qferrocommandline.h"
#include "firmware/qferroerror.h"
#include "firmware/qferrorun.h"
#include "firmwareui/qferrodialog.h"
#include "tests/firmware/ferrosimkit.h"
#include "tests/testenvironment.h"

// The boot utility dialog over the simulated utility (real processes).
class TestQFerroDialog : public QObject
{
    Q_OBJECT

    QStringList args() const
    {
        // Every test uses the same address, module type and serial; only m_file, written once in
        // initTestCase, names the firmware.
        return QFerroCommandLine::moduleArguments(QStringLiteral("127.0.0.230"), QStringLiteral("Rovas-TM-62"),
                                                  QStringLiteral("S1"), m_file);
    }

    // Collects, in order, what the widgets showed, so a test can compare the whole sequence after
    // the run.
    struct Seen
    {
        QStringList stages;
        QList<int> progress;
    };

    // Follows what the widgets show while the utility runs.
    static void follow(QFerroDialog &dialog, Seen &seen)
    {
        // The dialog is the context object of both connections, so they are dropped with it. The
        // stage text is read when the signal fires, so it holds the label the dialog has just set.
        connect(dialog.runner(), &QFerroRun::stageChanged, &dialog, [&] { seen.stages << dialog.stageLabel()->text(); });
        connect(dialog.progressBar(), &QProgressBar::valueChanged, &dialog, [&](int v) { seen.progress << v; });
    }

    FerroSimKit *m_kit = nullptr;
    QString m_file;

private Q_SLOTS:
    void initTestCase()
    {
        m_kit = new FerroSimKit;
        ZV_REQUIRE_ENVIRONMENT(m_kit->isReady(), "the simulated boot utility is not built (zvferrosim)");
        m_file = m_kit->path(QStringLiteral("fw.zfw"));
        QVERIFY(FerroSimKit::writeFirmware(m_file, "1.2.0"));
    }

    void cleanupTestCase() { delete m_kit; }
    void init() { FerroSimKit::setFault({}); }

    void formAtStart()
    {
        FerroSimKit::setFault("hang-at=0");
        // The hang fault holds the run at its start, so this test sees the form as it is before
        // any progress arrives.
        QFerroDialog dialog(nullptr, args(), 0, m_kit->linkPath());
        QCOMPARE(dialog.objectName(), QStringLiteral("QFerroDialog"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Firmware update"));
        QCOMPARE(dialog.stageLabel()->text(), QStringLiteral("launch update process"));
        QCOMPARE(dialog.stageLabel()->font().pointSize(), 14);
        QCOMPARE(dialog.progressBar()->minimum(), 0);
        QCOMPARE(dialog.progressBar()->maximum(), 100);
        QCOMPARE(dialog.progressBar()->value(), 0);
        QVERIFY(!dialog.buttonBox()->isEnabled());
        QCOMPARE(dialog.buttonBox()->standardButtons(), QDialogButtonBox::Ok);
        QVERIFY(dialog.outputText()->isReadOnly());
        QVERIFY(dialog.outputText()->isHidden());
        QCOMPARE(dialog.detailsButton()->text(), QStringLiteral("Show details..."));
        dialog.detailsButton()->click();
        QVERIFY(!dialog.outputText()->isHidden());
        QCOMPARE(dialog.detailsButton()->text(), QStringLiteral("Hide details..."));
        QVERIFY(dialog.isRunning());
        // The runner adds this option ahead of the module arguments; the test checks only that it
        // comes first.
        QCOMPARE(dialog.runner()->processArguments().value(0), QStringLiteral("--output-fmt=dsv"));
    }

    void success()
    {
        // Unlike 0 in the other tests, 300 here and 1500 in successWaitsAt90 set how long the
        // dialog waits at 90 before it reports success.
        QFerroDialog dialog(nullptr, args(), 300, m_kit->linkPath());
        Seen seen;
        follow(dialog, seen);
        QSignalSpy done(&dialog, &QFerroDialog::successUpdateFinished);
        QVERIFY(done.wait(30000));
        QCOMPARE(dialog.stageLabel()->text(), QStringLiteral("Done successfully"));
        QCOMPARE(dialog.progressBar()->value(), 100);
        // The exact list pins down every step of the bar, including the pause at 90 before 100.
        QCOMPARE(seen.progress, (QList<int>{5, 12, 19, 26, 33, 40, 47, 54, 61, 68, 75, 80, 85, 90, 100}));
        QVERIFY(seen.stages.contains(QStringLiteral("Write firmware")));
        QVERIFY(dialog.buttonBox()->isEnabled());
        QVERIFY(dialog.lastError().isSuccess());
        const QString output = dialog.outputText()->toPlainText();
        QVERIFY(output.startsWith(QLatin1String("check_params:start\n")));
        QVERIFY(output.endsWith(QLatin1String("start_app:done")));
        // A success raises no message box; only the Ok button becomes enabled.
        QVERIFY(dialog.findChildren<QMessageBox *>().isEmpty());
    }

    void successWaitsAt90()
    {
        QFerroDialog dialog(nullptr, args(), 1500, m_kit->linkPath());
        QSignalSpy done(&dialog, &QFerroDialog::successUpdateFinished);
        QTRY_COMPARE_WITH_TIMEOUT(dialog.progressBar()->value(), 90, 30000);
        QElapsedTimer at90;
        at90.start();
        QVERIFY(!dialog.buttonBox()->isEnabled());
        QVERIFY(done.wait(10000));
        // 1300 rather than 1500 leaves slack for the time between the bar reaching 90 and this
        // timer starting.
        QVERIFY(at90.elapsed() >= 1300);
    }

    void failures_data()
    {
        QTest::addColumn<QByteArray>("fault");
        QTest::addColumn<QString>("program");
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<int>("progress");

        // The last column is where the bar stops. The failing step shows in its value, for example
        // 33 for an error at 40 and 12 for exit or crash at 10.
        QTest::newRow("error record") << QByteArray("error-at=40,code=-1005,type=device") << QString() << -1005
                                      << QStringList{"Device error (-1005): Flash memory write error"} << 33;
        QTest::newRow("error record, exit 0")
            << QByteArray("error-at=20,code=-303,type=interface,exit=0") << QString() << -303
            << QStringList{"Interface error (-303): HTTP transfer timeout"} << 19;
        QTest::newRow("silent exit 3") << QByteArray("exit-at=10") << QString() << int(QFerroError::ExitCode)
                                       << QStringList{"The boot utility ended with exit code 3"} << 12;
        QTest::newRow("crash") << QByteArray("crash-at=10") << QString() << int(QFerroError::Crashed)
                               << QStringList{"The boot utility crashed"} << 12;
        // This row starts a program that does not exist in the kit, so no output arrives and the
        // bar stays at 0.
        QTest::newRow("cannot start") << QByteArray() << QStringLiteral("missing") << int(QFerroError::CannotExecute)
                                      << QStringList{"Cannot execute ferro process"} << 0;
        QTest::newRow("error without a line end")
            << QByteArray("tail=start_app:error:err_code=-1011:err_type=device") << QString() << -1011
            << QStringList{"Device error (-1011): Firmware integrity check error"} << 85;
    }

    void failures()
    {
        QFETCH(QByteArray, fault);
        QFETCH(QString, program);
        QFETCH(int, code);
        QFETCH(QStringList, boxes);
        QFETCH(int, progress);
        // Each row's fault gets stderr=12 added, which is what the check on the end of the output
        // relies on.
        FerroSimKit::setFault(fault + ",stderr=12");
        // The driver is created before the dialog, so its timer is already polling when the error
        // box appears.
        DialogDriver driver;
        QFerroDialog dialog(nullptr, args(), 0, program.isEmpty() ? m_kit->linkPath() : m_kit->path(program));
        QSignalSpy done(&dialog, &QFerroDialog::successUpdateFinished);
        QTRY_VERIFY_WITH_TIMEOUT(dialog.buttonBox()->isEnabled(), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(driver.boxTexts, boxes, 5000);
        QCOMPARE(dialog.lastError().code(), code);
        QCOMPARE(dialog.progressBar()->value(), progress);
        QCOMPARE(done.size(), 0);
        QVERIFY(dialog.stageLabel()->text() != QStringLiteral("Done successfully"));
        // The failure and the utility's standard error end the output.
        QVERIFY(dialog.outputText()->toPlainText().contains(dialog.lastError().text()));
        if (program.isEmpty())
            QVERIFY(dialog.outputText()->toPlainText().endsWith(QLatin1String("eeeeeeeeeeee")));
    }

    void escapeAsksThenStopsAndWaitsForTheProcess()
    {
        // ignore-term makes the simulated utility stay alive after being asked to stop, so the
        // dialog has to wait out the grace period and kill it.
        FerroSimKit::setFault("hang-at=10,ignore-term");
        DialogDriver driver(true);
        QFerroDialog dialog(nullptr, args(), 0, m_kit->linkPath());
        QTRY_VERIFY_WITH_TIMEOUT(dialog.progressBar()->value() >= 12, 30000);
        const qint64 pid = dialog.runner()->processId();
        QVERIFY(pid > 0);
        QElapsedTimer timer;
        timer.start();
        // The key is sent from inside exec()'s event loop; the driver answers Yes to the stop
        // question that Escape raises.
        QTimer::singleShot(100, &dialog, [&] { QTest::keyClick(&dialog, Qt::Key_Escape); });
        const int result = dialog.exec();
        // Only once the utility has ended (killed after the grace period).
        QCOMPARE(result, int(QDialog::Rejected));
        QVERIFY(!dialog.isRunning());
        // 300 ms of slack below the grace period, since the timer started slightly before the key
        // was sent.
        QVERIFY(timer.elapsed() >= QFerroRun::KillGraceMs - 300);
        QCOMPARE(dialog.lastError().code(), int(QFerroError::Cancelled));
        // The stop question offers Yes, so the driver answers it without recording it; an empty
        // list therefore means no error box was shown for the cancel.
        QVERIFY(driver.boxTexts.isEmpty());
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        // The process is either gone, or remains only as a zombie whose /proc stat state field is
        // Z.
        QVERIFY(!stat.open(QIODevice::ReadOnly) || stat.readAll().contains(") Z "));
    }

    void answeringNoKeepsItRunning()
    {
        FerroSimKit::setFault("hang-at=0");
        // The driver answers No, so closing must leave both the dialog and the process alive.
        DialogDriver driver(false);
        QFerroDialog dialog(nullptr, args(), 0, m_kit->linkPath());
        dialog.show();
        QTRY_VERIFY_WITH_TIMEOUT(dialog.progressBar()->value() >= 5, 30000);
        dialog.close();
        QTest::qWait(300);
        QVERIFY(dialog.isRunning());
        QVERIFY(dialog.isVisible());
    }
};

QTEST_MAIN(TestQFerroDialog)
#include "tst_qferrodialog.moc"
