/*
 * Tests the report export action as a user meets it: its place and shortcut in the Configuration
 * menu, an export typed into the file dialog, and an export into a folder that does not exist. A
 * 50 ms timer plays the user in whichever modal dialog is active. In the file dialog it picks the
 * filter at m_filter, types m_typed and accepts; in a message box it records "title: text" and
 * accepts. Each test sets m_typed and m_filter before starting the export, then waits for two
 * entries in m_seen: the file dialog and the answer.
 */
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/mainwindow.h"
#include "app/mainwindowform.h"
#include "app/zvconfigstorage.h"
#include "app/zvreportexportaction.h"
#include "appfixture.h"
#include "tests/report/reportfixture.h"
#include "uikit/hluistatewidgetsettings.h"

using namespace AppFixture;

// "Export report..." as a user runs it: from the keyboard, through the file
// dialog, with the program's answer in a message box.
class TestZvReportExportAction : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QTimer m_driver;
    // What the driver types into the file dialog, and the filter it picks.
    QString m_typed;
    // Index into ZvReportExportAction::fileFilters(); the rows use 0 for PDF and 1 for HTML.
    int m_filter = 0;
    // Each dialog the driver handled, in order; cleared in init.
    QStringList m_seen;

private Q_SLOTS:
    void initTestCase()
    {
        setIdentity();
        // Plays the user in each modal dialog the export opens.
        connect(&m_driver, &QTimer::timeout, this, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            if (auto *files = qobject_cast<QFileDialog *>(modal)) {
                auto *name = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                // The file dialog may not have built its name field yet; the next tick tries
                // again.
                if (!name)
                    return;
                m_seen << QStringLiteral("file dialog: ") + files->windowTitle();
                files->selectNameFilter(ZvReportExportAction::fileFilters().at(m_filter));
                name->setText(m_typed);
                QMetaObject::invokeMethod(files, "accept");
            } else if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                m_seen << box->windowTitle() + QStringLiteral(": ") + box->text();
                box->accept();
            }
        });
        m_driver.start(50);
    }

    void init()
    {
        clearUiState();
        m_seen.clear();
    }

    void inTheConfigurationMenu()
    {
        MainWindow w;
        const QList<QAction *> actions = w.form()->menuConfiguration->actions();
        QAction *action = w.findChild<QAction *>(QStringLiteral("actionExportReport"));
        QVERIFY(action);
        // The action must come directly after Save in the Configuration menu.
        QCOMPARE(actions.indexOf(action), actions.indexOf(w.form()->actionConfigSave) + 1);
        QCOMPARE(action->text(), QStringLiteral("Export report..."));
        QCOMPARE(action->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+E")));
    }

    void exportFromTheKeyboard_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QByteArray>("start");
        QTest::newRow("pdf") << "plant.pdf" << 0 << "plant.pdf" << QByteArray("%PDF-");
        // Typed without an extension, the name gets ".html" from the chosen filter.
        QTest::newRow("html by its filter") << "plant" << 1 << "plant.html" << QByteArray("<!DOCTYPE html>");
    }

    void exportFromTheKeyboard()
    {
        QFETCH(QString, typed);
        QFETCH(int, filter);
        QFETCH(QString, written);
        QFETCH(QByteArray, start);
        MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        XwError err;
        ReportFixture::fillTwoModules(*w.storage()->config(), err);
        QVERIFY(err.isSuccess());
        m_typed = m_dir.filePath(typed);
        m_filter = filter;

        QTest::keyClick(&w, Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
        const QString path = m_dir.filePath(written);
        // Building the report can take long, hence the 60 s wait for both dialogs.
        QTRY_COMPARE_WITH_TIMEOUT(m_seen.size(), 2, 60000);
        QCOMPARE(m_seen.at(0), QStringLiteral("file dialog: Export Report"));
        QCOMPARE(m_seen.at(1), QStringLiteral("Export Report: The report of 2 module(s) has been saved to %1.").arg(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith(start));
        // The PDF's text is compressed: the command-line test reads it back.
        const QByteArray crc = ReportFixture::crc32(*w.storage()->config()->devicesCtl()->allDevices().constFirst()).toLatin1();
        // An HTML report must contain the first module's CRC text. A PDF is checked only for its
        // start and end markers.
        QVERIFY(written.endsWith(QLatin1String(".pdf")) ? bytes.trimmed().endsWith("%%EOF") : bytes.contains(crc));
        // The next export starts where this one went.
        QCOMPARE(HLUiStateWidgetSettings(QStringLiteral("ZvReportExport")).value(QStringLiteral("LastReportFile")).toString(),
                 path);
    }

    void unwritableFileIsReportedAndLeavesNothing()
    {
        MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        m_typed = m_dir.filePath(QStringLiteral("missing/folder/r.pdf"));
        m_filter = 0;
        // Triggered directly instead of by its shortcut; the driver still answers both dialogs.
        w.form()->actionExportReport->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(m_seen.size(), 2, 60000);
        QVERIFY2(m_seen.at(1).startsWith(QStringLiteral("Error: Cannot export the report. Cannot create file: %1")
                                             .arg(m_typed)),
                 qPrintable(m_seen.at(1)));
        // The failed export must not create the missing folder.
        QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("missing"))));
    }
};

QTEST_MAIN(TestZvReportExportAction)
#include "tst_zvreportexportaction.moc"
