// "Show commissioning log": the dialog over a log with several modules, a
// failure and a damaged line, driven from the keyboard.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include "app/mainwindow.h"
#include "app/mainwindowform.h"
#include "app/zvcommissioninglogdialog.h"
#include "app/zvcommissioninglogmodel.h"
#include "appfixture.h"
#include "commlog/zvcommissioninglog.h"
#include "commlog/zvcommissioningrecord.h"
#include "uikit/tableparamsview.h"

using namespace AppFixture;

class TestZvCommissioningLogDialog : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Wraps the static log append and fails the test on any error. Because QVERIFY only returns
    // from the current function, a failure here ends this helper, not the calling test.
    static void append(const ZvCommissioningRecord &record)
    {
        XwError err;
        ZvCommissioningLog::append(record, err);
        QVERIFY(err.isSuccess());
    }

    static ZvCommissioningRecord record(const QString &operation, const QString &serial, int day)
    {
        ZvCommissioningRecord r(operation);
        r.time = QDateTime(QDate(2024, 3, day), QTime(9, 30), Qt::UTC);
        r.serial = serial;
        r.type = QStringLiteral("Rovas-TM-62");
        r.address = QStringLiteral("10.0.0.%1").arg(day);
        r.firmwareVersion = QStringLiteral("1.0.0");
        r.program = QStringLiteral("ZV Configurator");
        r.instance = QStringLiteral("Device1");
        return r;
    }

    // What the user sees in column `column` of the rows, top to bottom.
    static QStringList column(const ZvCommissioningLogDialog &dialog, int column)
    {
        // Reads the view's model rather than the log model, so rows hidden by the module filter
        // are missing here too.
        QStringList texts;
        const QAbstractItemModel *model = dialog.view()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            texts << model->index(row, column).data().toString();
        return texts;
    }

private Q_SLOTS:
    void initTestCase() { setIdentity(); }

    void init()
    {
        clearUiState();
        // Each test function gets its own log file in the temporary directory. It is removed first
        // so that a rerun starts empty, and the environment variable points
        // ZvCommissioningLog::path() at it.
        const QString path = m_dir.filePath(QStringLiteral("%1.jsonl").arg(QTest::currentTestFunction()));
        QFile::remove(path);
        qputenv(ZvCommissioningLog::PathVariable, path.toLocal8Bit());
    }

    void newestFirstFilterAndRefresh()
    {
        ZvCommissioningRecord write = record(ZvCommissioningRecord::write(), "A1", 5);
        // The image size and CRC appear in column 7 as "1234 bytes, CRC deadbeef".
        write.setImage(1234, 0xdeadbeef);
        append(write);
        {
            QFile file(ZvCommissioningLog::path());
            QVERIFY(file.open(QIODevice::Append));
            file.write("{\"time\":\"2024-03-05T1\n"); // torn by a crash
        }
        ZvCommissioningRecord refused = record(ZvCommissioningRecord::write(), "B2", 6);
        // The domain, code and text appear together in column 9 as "zv_dev 6: Device error:
        // refused".
        refused.error = XwError(6, QStringLiteral("zv_dev"), QStringLiteral("Device error: refused"));
        append(refused);
        append(record(ZvCommissioningRecord::read(), "A1", 7));

        ZvCommissioningLogDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QCOMPARE(dialog.objectName(), QStringLiteral("ZvCommissioningLogDialog"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Commissioning Log"));
        QCOMPARE(column(dialog, 0).size(), 4);
        QCOMPARE(column(dialog, 1), (QStringList{"Read", "Write", "", "Write"}));
        QCOMPARE(column(dialog, 2), (QStringList{"OK", "Error", "Damaged", "OK"}));
        QCOMPARE(column(dialog, 3), (QStringList{"A1", "B2", "", "A1"}));
        QCOMPARE(column(dialog, 0).at(2), QStringLiteral("Line 2"));
        QVERIFY(column(dialog, 9).at(2).endsWith(QStringLiteral("{\"time\":\"2024-03-05T1")));
        QCOMPARE(column(dialog, 9).at(1), QStringLiteral("zv_dev 6: Device error: refused"));
        QCOMPARE(column(dialog, 7).at(3), QStringLiteral("1234 bytes, CRC deadbeef"));
        QCOMPARE(column(dialog, 8).at(0), QStringLiteral("ZV Configurator, Device1"));
        // The status counts every shown line and, separately, the damaged ones.
        QVERIFY(dialog.statusLabel()->text().startsWith(QStringLiteral("Lines shown: 4, damaged: 1 — ")));

        // Alt+M reaches the module filter; the first module below "All modules".
        QTest::keyClick(&dialog, Qt::Key_M, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), dialog.moduleFilter());
        // "All modules" plus serials A1 and B2.
        QCOMPARE(dialog.moduleFilter()->count(), 3);
        QTest::keyClick(dialog.moduleFilter(), Qt::Key_Down);
        QCOMPARE(dialog.moduleFilter()->currentText(), QStringLiteral("A1"));
        // A damaged line might be anybody's: it stays.
        QCOMPARE(column(dialog, 3), (QStringList{"A1", "", "A1"}));

        // Written meanwhile (by zvctl, say): F5 reads the file again, the
        // filter stays.
        append(record(ZvCommissioningRecord::reset(), "A1", 8));
        append(record(ZvCommissioningRecord::bootMode(), "C3", 8));
        QTest::keyClick(&dialog, Qt::Key_F5);
        // A button's shortcut clicks it the way a mouse would, a moment later.
        QTRY_COMPARE(column(dialog, 1), (QStringList{"Reset", "Read", "", "Write"}));
        QCOMPARE(dialog.moduleFilter()->currentText(), QStringLiteral("A1"));
        // C3 joins the filter list, but its boot mode row stays hidden while A1 is selected.
        QCOMPARE(dialog.moduleFilter()->count(), 4);

        dialog.moduleFilter()->setFocus();
        QTest::keyClick(dialog.moduleFilter(), Qt::Key_Home);
        QCOMPARE(dialog.moduleFilter()->currentText(), QStringLiteral("All modules"));
        // All six lines again, with the damaged line still in fifth place.
        QCOMPARE(column(dialog, 1), (QStringList{"Boot mode", "Reset", "Read", "Write", "", "Write"}));

        // For a look at it: ZV_SCREENSHOT_DIR=DIR, in English and in Russian.
        const QString shots = qEnvironmentVariable("ZV_SCREENSHOT_DIR");
        // Screenshots are taken only when ZV_SCREENSHOT_DIR is set. The Russian translators come
        // from ZV_BIN_DIR/translations. The translators are installed application-wide, so they
        // are removed afterwards to keep later tests in English.
        if (!shots.isEmpty()) {
            QVERIFY(dialog.grab().save(shots + QStringLiteral("/commissioning-log.png")));
            QTranslator ours;
            QTranslator qt;
            const QString dir = qEnvironmentVariable("ZV_BIN_DIR") + QStringLiteral("/translations");
            QVERIFY(ours.load(QStringLiteral("zvconfigurator_ru"), dir) && qt.load(QStringLiteral("qt_ru"), dir));
            QCoreApplication::installTranslator(&ours);
            QCoreApplication::installTranslator(&qt);
            QTest::qWait(100); // the new texts laid out
            // Clicked after the translators are installed and before the second grab.
            dialog.refreshButton()->click();
            QVERIFY(dialog.grab().save(shots + QStringLiteral("/commissioning-log-ru.png")));
            QCoreApplication::removeTranslator(&ours);
            QCoreApplication::removeTranslator(&qt);
        }

        QTest::keyClick(&dialog, Qt::Key_Escape);
        // Escape closes the dialog.
        QVERIFY(!dialog.isVisible());
    }

    void emptyLogAndRememberedSize()
    {
        {
            ZvCommissioningLogDialog dialog;
            // An empty log gives no rows and only the "All modules" entry in the filter.
            QCOMPARE(dialog.view()->model()->rowCount(), 0);
            QCOMPARE(dialog.moduleFilter()->count(), 1);
            QVERIFY(dialog.statusLabel()->text().startsWith(QStringLiteral("No operation on a module has been logged yet — ")));
            if (!qEnvironmentVariableIsEmpty("ZV_SCREENSHOT_DIR"))
                QVERIFY(dialog.grab().save(qEnvironmentVariable("ZV_SCREENSHOT_DIR") + QStringLiteral("/commissioning-log-empty.png")));
            // The size set here, before this dialog is destroyed, is the one a new dialog opens
            // with. init cleared the UI state, so no earlier size can interfere.
            dialog.resize(900, 400);
        }
        ZvCommissioningLogDialog again;
        QCOMPARE(again.size(), QSize(900, 400));
    }

    void openedFromTheMainWindowByKeyboard()
    {
        MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QString seen;
        // Ctrl+L opens the dialog modally, so this single shot runs inside the dialog's event
        // loop. QTRY waits for the dialog to appear, and Escape ends the loop, which lets keyClick
        // return with seen already set.
        QTimer::singleShot(0, &w, [&seen] {
            QTRY_VERIFY(QApplication::activeModalWidget());
            QWidget *modal = QApplication::activeModalWidget();
            seen = modal->objectName();
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        QTest::keyClick(&w, Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(seen, QStringLiteral("ZvCommissioningLogDialog"));
        QVERIFY(w.form()->actionShowCommissioningLog->isEnabled());
    }
};

QTEST_MAIN(TestZvCommissioningLogDialog)
#include "tst_zvcommissioninglogdialog.moc"
