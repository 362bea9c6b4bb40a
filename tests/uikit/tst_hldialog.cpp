/*
 * Tests how HLDialog handles Enter, Return and Escape through a Dialog subclass whose two flags
 * answer acceptsOnEnter and closesOnEscape. It also tests EscKeyFilter installed on a
 * QProgressDialog. Each keys row sets the flags and presses one key on a shown dialog whose
 * default OK button is wired to accept. It then checks visibility and the result code.
 */
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>

#include "uikit/esckeyfilter.h"
#include "uikit/hldialog.h"

namespace {

class Dialog : public HLDialog
{
public:
    // Public so each data row can set them before the dialog is shown.
    bool enter = true;
    bool escape = true;
    bool acceptsOnEnter() const override { return enter; }
    bool closesOnEscape() const override { return escape; }
};

} // namespace

class TestHLDialog : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void keys_data()
    {
        QTest::addColumn<bool>("acceptsOnEnter");
        QTest::addColumn<bool>("closesOnEscape");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("staysOpen");
        QTest::addColumn<int>("result");

        QTest::newRow("escape closes") << true << true << int(Qt::Key_Escape) << false << int(QDialog::Rejected);
        // An expected result of -1 means no close ran: the -1 set before the key press is still
        // there.
        QTest::newRow("escape swallowed") << true << false << int(Qt::Key_Escape) << true << -1;
        QTest::newRow("return accepts") << true << true << int(Qt::Key_Return) << false << int(QDialog::Accepted);
        QTest::newRow("enter accepts") << true << true << int(Qt::Key_Enter) << false << int(QDialog::Accepted);
        QTest::newRow("return swallowed") << false << true << int(Qt::Key_Return) << true << -1;
        QTest::newRow("enter swallowed") << false << true << int(Qt::Key_Enter) << true << -1;
        // Turning Enter off leaves Escape closing as before.
        QTest::newRow("escape with enter off") << false << true << int(Qt::Key_Escape) << false << int(QDialog::Rejected);
    }

    void keys()
    {
        QFETCH(bool, acceptsOnEnter);
        QFETCH(bool, closesOnEscape);
        QFETCH(int, key);
        QFETCH(bool, staysOpen);
        QFETCH(int, result);

        Dialog d;
        d.enter = acceptsOnEnter;
        d.escape = closesOnEscape;
        auto *ok = new QPushButton(QStringLiteral("OK"), &d);
        // With a default button, an unhandled Return would click OK and accept. The swallowed rows
        // therefore show that the dialog itself consumed the key.
        ok->setDefault(true);
        connect(ok, &QPushButton::clicked, &d, &QDialog::accept);
        // -1 is neither Accepted nor Rejected, so an unchanged result proves neither accept nor
        // reject was called.
        d.setResult(-1);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QTest::keyClick(&d, Qt::Key(key));
        QCOMPARE(d.isVisible(), staysOpen);
        QCOMPARE(d.result(), result);
    }

    void escKeyFilterKeepsProgressOpen()
    {
        QProgressDialog progress(QStringLiteral("Working"), QStringLiteral("Cancel"), 0, 100);
        // A zero minimum duration lets the progress dialog appear at once instead of after its
        // delay.
        progress.setMinimumDuration(0);
        EscKeyFilter filter;
        progress.installEventFilter(&filter);
        progress.show();
        QVERIFY(QTest::qWaitForWindowExposed(&progress));
        QTest::keyClick(&progress, Qt::Key_Escape);
        QVERIFY(progress.isVisible());
        QVERIFY(!progress.wasCanceled());

        // Other keys pass through untouched.
        QKeyEvent other(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        // eventFilter is called directly. False means the event is passed on, both for other keys
        // and for an Escape release.
        QVERIFY(!filter.eventFilter(&progress, &other));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
        QVERIFY(!filter.eventFilter(&progress, &release));
    }
};

QTEST_MAIN(TestHLDialog)
#include "tst_hldialog.moc"
