// The Debian package made by scripts/package from this build: its control
// data, the files it installs (and the development tools it must not), the
// desktop metadata, and a zvctl that starts from the unpacked files.
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

#include "tests/testenvironment.h"
#include "zvversion.h"

class tst_Package : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void controlData();
    void contents_data();
    void contents();
    void desktopMetadataValid_data();
    void desktopMetadataValid();
    void unpackedZvctlStarts();

private:
    // Runs `program` to its end: its output, none when it could not run or failed.
    static std::optional<QString> run(const QString &program, const QStringList &args,
                       const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment());

    QTemporaryDir m_dir;
    QString m_deb;
    QString m_unpacked;
    QStringList m_files;
};

std::optional<QString> tst_Package::run(const QString &program, const QStringList &args, const QProcessEnvironment &env)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, args);
    if (!process.waitForFinished(240000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        qWarning("%s %s: %s", qPrintable(program), qPrintable(args.join(QLatin1Char(' '))),
                 process.readAllStandardError().constData());
        return std::nullopt;
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

void tst_Package::initTestCase()
{
    for (const char *tool : {"cpack", "dpkg-deb", "dpkg-shlibdeps", "desktop-file-validate", "appstreamcli"})
        ZV_REQUIRE_ENVIRONMENT(!QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty(),
                               QStringLiteral("%1 is not installed").arg(QLatin1String(tool)));
    QVERIFY(m_dir.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    QVERIFY(!env.value(QStringLiteral("ZV_BUILD_DIR")).isEmpty());
    // The suite runs on a finished build: package it as it stands.
    env.insert(QStringLiteral("ZV_PACKAGE_NO_BUILD"), QStringLiteral("1"));
    env.insert(QStringLiteral("ZV_PACKAGE_DIR"), m_dir.filePath(QStringLiteral("out")));
    const QString script = qEnvironmentVariable("ZV_SOURCE_DIR") + QStringLiteral("/scripts/package");
    const QString printed = run(script, {}, env).value_or(QString()).trimmed();
    m_deb = printed.section(QLatin1Char('\n'), -1);
    QVERIFY2(QFileInfo(m_deb).isFile(), qPrintable(printed));

    const QString listing = run(QStringLiteral("dpkg-deb"), {QStringLiteral("--contents"), m_deb}).value_or(QString());
    for (const QString &line : listing.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        m_files.append(line.section(QLatin1Char(' '), -1).section(QStringLiteral(" -> "), 0, 0));
    QVERIFY(!m_files.isEmpty());

    m_unpacked = m_dir.filePath(QStringLiteral("root"));
    QVERIFY(run(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), m_deb, m_unpacked}));
}

void tst_Package::controlData()
{
    const auto field = [this](const char *name) {
        return run(QStringLiteral("dpkg-deb"), {QStringLiteral("--field"), m_deb, QLatin1String(name)})
            .value_or(QString())
            .trimmed();
    };
    QCOMPARE(field("Package"), QStringLiteral("zvconfigurator"));
    QCOMPARE(field("Version"), QStringLiteral(ZV_VERSION_TEXT));
    const QString depends = field("Depends");
    // The runtime libraries of Qt, libmodbus and OpenSSL, as packages a
    // user installs; never the development packages the build needed.
    for (const char *package : {"libqt6widgets6", "libqt6gui6", "libqt6network6", "libmodbus5", "libssl3", "libstdc++6"})
        QVERIFY2(depends.contains(QLatin1String(package)), qPrintable(depends));
    QVERIFY2(!depends.contains(QRegularExpression(QStringLiteral("-dev\\b"))), qPrintable(depends));
}

void tst_Package::contents_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("present");
    QTest::newRow("program") << "./usr/bin/zvconfigurator" << true;
    QTest::newRow("zvctl") << "./usr/bin/zvctl" << true;
    QTest::newRow("report renderer") << "./usr/bin/zvreport" << true;
    QTest::newRow("translation") << "./usr/share/zvconfigurator/translations/zvconfigurator_ru.qm" << true;
    QTest::newRow("Qt's translation") << "./usr/share/zvconfigurator/translations/qt_ru.qm" << true;
    QTest::newRow("launcher") << "./usr/share/applications/ru.norvel.zvconfigurator.desktop" << true;
    QTest::newRow("AppStream") << "./usr/share/metainfo/ru.norvel.zvconfigurator.metainfo.xml" << true;
    QTest::newRow("icon 48") << "./usr/share/icons/hicolor/48x48/apps/zvconfigurator.png" << true;
    QTest::newRow("icon 256") << "./usr/share/icons/hicolor/256x256/apps/zvconfigurator.png" << true;
    QTest::newRow("module simulator") << "./usr/bin/zvmodsim" << false;
    QTest::newRow("boot utility simulator") << "./usr/bin/zvferrosim" << false;
    QTest::newRow("boot utility link") << "./usr/bin/ferro" << false;
}

void tst_Package::contents()
{
    QFETCH(QString, path);
    QFETCH(bool, present);
    QVERIFY2(m_files.contains(path) == present, qPrintable(m_files.join(QLatin1Char('\n'))));
    if (!present) {
        // Nor anywhere else in the package.
        const QString name = path.section(QLatin1Char('/'), -1);
        for (const QString &file : std::as_const(m_files))
            QVERIFY2(!file.endsWith(QLatin1Char('/') + name), qPrintable(file));
    }
}

void tst_Package::desktopMetadataValid_data()
{
    QTest::addColumn<QString>("validator");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("file");
    QTest::newRow("launcher") << "desktop-file-validate" << QStringList()
                              << "usr/share/applications/ru.norvel.zvconfigurator.desktop";
    QTest::newRow("AppStream") << "appstreamcli" << QStringList{QStringLiteral("validate"), QStringLiteral("--no-net")}
                               << "usr/share/metainfo/ru.norvel.zvconfigurator.metainfo.xml";
}

void tst_Package::desktopMetadataValid()
{
    QFETCH(QString, validator);
    QFETCH(QStringList, args);
    QFETCH(QString, file);
    QVERIFY(run(validator, args << QDir(m_unpacked).filePath(file)));
}

void tst_Package::unpackedZvctlStarts()
{
    const QString printed =
        run(QDir(m_unpacked).filePath(QStringLiteral("usr/bin/zvctl")), {QStringLiteral("--version")}).value_or(QString());
    QCOMPARE(printed.trimmed(), QStringLiteral("zvctl " ZV_VERSION_TEXT));
}

QTEST_GUILESS_MAIN(tst_Package)
#include "tst_package.moc"
