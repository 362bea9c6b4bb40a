/*
 * Checks that HLUiStateWidgetSettings objects keep their keys in separate widget groups. It also
 * checks that the keys land in the application's INI settings file under HLUiState/<widget>.
 * initTestCase sets the settings format and the organisation and application names before any
 * settings object exists, because QSettings derives the file path from them.
 */
#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QTest>

#include "uikit/hluistatesettings.h"
#include "uikit/hluistatewidgetsettings.h"

class TestHLUiStateSettings : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QCoreApplication::setOrganizationName(QStringLiteral("Norvel"));
        QCoreApplication::setApplicationName(QStringLiteral("ZV Configurator"));
    }

    void keysLiveInTheirWidgetGroup()
    {
        HLUiStateWidgetSettings a(QStringLiteral("WidgetA"));
        HLUiStateWidgetSettings b(QStringLiteral("WidgetB"));
        // Both alive at once: writing through one must not move the other.
        a.setValue(QStringLiteral("Key"), 1);
        b.setValue(QStringLiteral("Key"), 2);
        a.subGroup(QStringLiteral("Sub")).setValue(QStringLiteral("Item-1"), true);
        // sync writes to disk, so the separate QSettings reader below sees the values.
        a.sync();

        QCOMPARE(a.value(QStringLiteral("Key")).toInt(), 1);
        QCOMPARE(b.value(QStringLiteral("Key")).toInt(), 2);
        QVERIFY(!b.contains(QStringLiteral("Sub/Item-1")));

        // In the INI file of the organisation and application, under "HLUiState".
        const QString path = HLUiStateSettings::instance()->fileName();
        // The file sits under either the home directory or XDG_CONFIG_HOME, depending on the
        // environment.
        QVERIFY2(path.startsWith(QDir::homePath()) || path.startsWith(qEnvironmentVariable("XDG_CONFIG_HOME")), qPrintable(path));
        QVERIFY(path.endsWith(QStringLiteral("Norvel/ZV Configurator.ini")));
        QSettings file(path, QSettings::IniFormat);
        QCOMPARE(file.value(QStringLiteral("HLUiState/WidgetA/Key")).toInt(), 1);
        QCOMPARE(file.value(QStringLiteral("HLUiState/WidgetB/Key")).toInt(), 2);
        QCOMPARE(file.value(QStringLiteral("HLUiState/WidgetA/Sub/Item-1")).toBool(), true);
        // childKeys lists only the sub group's direct keys, here the one bool.
        QCOMPARE(a.subGroup(QStringLiteral("Sub")).childKeys(), QStringList{QStringLiteral("Item-1")});
    }
};

QTEST_MAIN(TestHLUiStateSettings)
#include "tst_hluistatesettings.moc"
