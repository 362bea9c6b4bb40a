// The Debian package made by scripts/package from this build: its control
// data, the files it installs (and the development tools it must not), the
// desktop metadata, the manual pages, what lintian says of it, and a zvctl
// that starts from the unpacked files.
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

#include "tests/testenvironment.h"
#include "zvversion.h"

// initTestCase() builds the package once, lists its files into m_files and unpacks it into
// m_unpacked; the other tests read only these results, so they all depend on it.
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
    void lintianFindsNothing();
    void manualPages_data();
    void manualPages();
    void zvctlPageHasEveryCommandAndOption();
    void changelogNamesThisRelease();

private:
    // Runs `program` to its end: its output, none when it could not run or failed.
    static std::optional<QString> run(const QString &program, const QStringList &args,
                       const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment());

    // The roff text of an unpacked manual page, with escapes and fonts
    // taken out so that option names read as typed.
    QString manPage(const QString &program) const;
    // The commands `zvctl --help` lists.
    static QStringList zvctlCommands(const QString &zvctl);

    // Holds both the package output folder "out" and the unpacked tree "root".
    QTemporaryDir m_dir;
    QString m_deb;
    QString m_unpacked;
    // Listed paths in dpkg-deb's form, each starting with "./".
    QStringList m_files;
};

// Waits up to four minutes; a crash, time-out or non-zero exit logs stderr and gives nullopt,
// which callers either test or turn into an empty string with value_or().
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
    // Each tool is checked through ZV_REQUIRE_ENVIRONMENT before the package is built.
    for (const char *tool : {"cpack", "dpkg-deb", "dpkg-shlibdeps", "desktop-file-validate", "appstreamcli", "lintian",
                             "help2man", "gzip"})
        ZV_REQUIRE_ENVIRONMENT(!QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty(),
                               QStringLiteral("%1 is not installed").arg(QLatin1String(tool)));
    QVERIFY(m_dir.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    QVERIFY(!env.value(QStringLiteral("ZV_BUILD_DIR")).isEmpty());
    // The suite runs on a finished build: package it as it stands.
    env.insert(QStringLiteral("ZV_PACKAGE_NO_BUILD"), QStringLiteral("1"));
    env.insert(QStringLiteral("ZV_PACKAGE_DIR"), m_dir.filePath(QStringLiteral("out")));
    const QString script = qEnvironmentVariable("ZV_SOURCE_DIR") + QStringLiteral("/scripts/package");
    // The last line the script prints is taken as the package path; if the script fails, printed
    // is empty and the isFile check fails, showing the output.
    const QString printed = run(script, {}, env).value_or(QString()).trimmed();
    m_deb = printed.section(QLatin1Char('\n'), -1);
    QVERIFY2(QFileInfo(m_deb).isFile(), qPrintable(printed));

    const QString listing = run(QStringLiteral("dpkg-deb"), {QStringLiteral("--contents"), m_deb}).value_or(QString());
    // The last space-separated field of each listing line is the path, for example
    // "./usr/bin/zvctl", the form the contents rows use.
    for (const QString &line : listing.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        m_files.append(line.section(QLatin1Char(' '), -1).section(QStringLiteral(" -> "), 0, 0));
    QVERIFY(!m_files.isEmpty());

    m_unpacked = m_dir.filePath(QStringLiteral("root"));
    // The unpacked tree is what the validators, the manual pages, the changelog and the zvctl run
    // read.
    QVERIFY(run(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), m_deb, m_unpacked}));
}

void tst_Package::controlData()
{
    // A missing field or a failed dpkg-deb call gives an empty string, which then fails the
    // comparison.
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
    // "-dev" must end a word, so "libssl-dev," matches; this is a plain text search over the whole
    // Depends line.
    QVERIFY2(!depends.contains(QRegularExpression(QStringLiteral("-dev\\b"))), qPrintable(depends));
}

void tst_Package::contents_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("present");
    // Paths carry the leading "./" that dpkg-deb lists, because they are compared as whole
    // strings.
    QTest::newRow("program") << "./usr/bin/zvconfigurator" << true;
    QTest::newRow("zvctl") << "./usr/bin/zvctl" << true;
    QTest::newRow("report renderer") << "./usr/bin/zvreport" << true;
    QTest::newRow("translation") << "./usr/share/zvconfigurator/translations/zvconfigurator_ru.qm" << true;
    QTest::newRow("Qt's translation") << "./usr/share/zvconfigurator/translations/qt_ru.qm" << true;
    QTest::newRow("launcher") << "./usr/share/applications/ru.norvel.zvconfigurator.desktop" << true;
    QTest::newRow("AppStream") << "./usr/share/metainfo/ru.norvel.zvconfigurator.metainfo.xml" << true;
    QTest::newRow("icon 48") << "./usr/share/icons/hicolor/48x48/apps/zvconfigurator.png" << true;
    QTest::newRow("icon 256") << "./usr/share/icons/hicolor/256x256/apps/zvconfigurator.png" << true;
    QTest::newRow("copyright") << "./usr/share/doc/zvconfigurator/copyright" << true;
    QTest::newRow("changelog") << "./usr/share/doc/zvconfigurator/changelog.gz" << true;
    QTest::newRow("program's manual page") << "./usr/share/man/man1/zvconfigurator.1.gz" << true;
    QTest::newRow("zvctl's manual page") << "./usr/share/man/man1/zvctl.1.gz" << true;
    QTest::newRow("zvreport's manual page") << "./usr/share/man/man1/zvreport.1.gz" << true;
    QTest::newRow("bash completion") << "./usr/share/bash-completion/completions/zvctl" << true;
    // Rows marked false must be absent here and, as contents() checks, under any other folder too.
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
    // The unpacked file's path is appended to the validator's own arguments, for example "validate
    // --no-net" followed by the path.
    const std::optional<QString> said = run(validator, args << QDir(m_unpacked).filePath(file));
    QVERIFY(said);
    // Valid is not enough: no hint, warning or note either (an unknown tag
    // is only an "I:" line, and still exits 0).
    const QRegularExpression note(QStringLiteral("^[IWE]: |hint|warning|error"),
                                  QRegularExpression::MultilineOption | QRegularExpression::CaseInsensitiveOption);
    QVERIFY2(!note.match(*said).hasMatch(), qPrintable(*said));
}

void tst_Package::unpackedZvctlStarts()
{
    const QString printed =
        run(QDir(m_unpacked).filePath(QStringLiteral("usr/bin/zvctl")), {QStringLiteral("--version")}).value_or(QString());
    // Expects the unpacked copy to print "zvctl " followed by the version this build compiled in.
    QCOMPARE(printed.trimmed(), QStringLiteral("zvctl " ZV_VERSION_TEXT));
}

void tst_Package::lintianFindsNothing()
{
    // Overrides, each with its reason, live in packaging/ and are installed
    // with the package; anything else lintian reports is a fault.
    QProcess lintian;
    // Merging the channels puts tags and any error messages into one text for both the report and
    // the tag search.
    lintian.setProcessChannelMode(QProcess::MergedChannels);
    // --fail-on error,warning turns those tags into a non-zero exit; --tag-display-limit 0 lifts
    // the per-tag limit so every occurrence is listed.
    lintian.start(QStringLiteral("lintian"), {QStringLiteral("--fail-on"), QStringLiteral("error,warning"),
                                              QStringLiteral("--tag-display-limit"), QStringLiteral("0"), m_deb});
    // Ten minutes are allowed, since lintian reads the whole package.
    QVERIFY(lintian.waitForFinished(600000));
    const QString said = QString::fromUtf8(lintian.readAll());
    QVERIFY2(lintian.exitStatus() == QProcess::NormalExit && lintian.exitCode() == 0, qPrintable(said));
    const QRegularExpression tag(QStringLiteral("^[EW]: "), QRegularExpression::MultilineOption);
    // E: or W: lines fail the test even when the exit code is 0.
    QVERIFY2(!tag.match(said).hasMatch(), qPrintable(said));
}

QString tst_Package::manPage(const QString &program) const
{
    const QString path = QDir(m_unpacked).filePath(QStringLiteral("usr/share/man/man1/%1.1.gz").arg(program));
    QString text = run(QStringLiteral("gzip"), {QStringLiteral("-dc"), path}).value_or(QString());
    // In roff, \- is a literal hyphen and \fB, \fI, \fR and \fP switch fonts, so
    // "\fB\-\-output\fR" reads "--output".
    text.replace(QLatin1String("\\-"), QLatin1String("-"));
    text.remove(QRegularExpression(QStringLiteral("\\\\f[BIRP]")));
    return text;
}

QStringList tst_Package::zvctlCommands(const QString &zvctl)
{
    // "  fw-update TARGET... ..." lines under "Commands:".
    const QString help = run(zvctl, {QStringLiteral("--help")}).value_or(QString());
    QStringList commands;
    // Same two-space rule as in the completion test: only command names directly under "Commands:"
    // match.
    const QRegularExpression line(QStringLiteral("^  ([a-z][a-z0-9-]*)(?: |$)"), QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch &m : line.globalMatch(help.section(QStringLiteral("Commands:"), 1)))
        commands << m.captured(1);
    return commands;
}

void tst_Package::manualPages_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("mentions");
    // Each row lists text the page must contain, checked by plain substring search in manPage()'s
    // cleaned text.
    QTest::newRow("program") << "zvconfigurator"
                             << QStringList{".TH ZVCONFIGURATOR \"1\"", "--version", "/usr/share/zvconfigurator/firmware",
                                            ".zvcfg", "ZV Configurator.ini", "zvctl (1)"};
    QTest::newRow("zvctl") << "zvctl"
                           << QStringList{".TH ZVCTL \"1\"", ".SH \"EXIT STATUS\"", ".SH OUTPUT", "error:",
                                          "ZV_COMMISSIONING_LOG", "bash-completion", "zvreport (1)"};
    QTest::newRow("report renderer") << "zvreport"
                                     << QStringList{".TH ZVREPORT \"1\"", "--output", "--language",
                                                    ".SH \"EXIT STATUS\"", "zvctl (1)"};
}

void tst_Package::manualPages()
{
    QFETCH(QString, program);
    QFETCH(QStringList, mentions);
    const QString page = manPage(program);
    // Each page needs a NAME section, and the loop below checks each listed mention, reporting the
    // first one missing with the whole page.
    QVERIFY2(page.contains(QLatin1String(".SH NAME")), qPrintable(page));
    // The version the program itself prints.
    QVERIFY2(page.contains(QLatin1String(ZV_VERSION_TEXT)), qPrintable(page));
    for (const QString &mention : std::as_const(mentions))
        QVERIFY2(page.contains(mention), qPrintable(mention + QStringLiteral(" missing in:\n") + page));
}

void tst_Package::zvctlPageHasEveryCommandAndOption()
{
    // The page is made from the program's help, so it names every command
    // with each option its own parser reads.
    const QString zvctl = QDir(m_unpacked).filePath(QStringLiteral("usr/bin/zvctl"));
    const QStringList commands = zvctlCommands(zvctl);
    QVERIFY(commands.contains(QLatin1String("fw-update")));
    const QString page = manPage(QStringLiteral("zvctl"));
    // Only the long name is captured; an optional "-x, " before it is skipped.
    const QRegularExpression option(QStringLiteral("^ +(?:-\\w, )?(--[a-z0-9-]+)"), QRegularExpression::MultilineOption);
    for (const QString &command : commands) {
        // The page must hold each command's usage line, and the command's own help must begin with
        // that same text.
        QVERIFY2(page.contains(QStringLiteral("Usage: zvctl ") + command), qPrintable(command));
        const QString help = run(zvctl, {command, QStringLiteral("--help")}).value_or(QString());
        QVERIFY2(help.startsWith(QStringLiteral("Usage: zvctl ") + command), qPrintable(command + QLatin1Char(' ') + help));
        int options = 0;
        for (const QRegularExpressionMatch &m : option.globalMatch(help)) {
            ++options;
            QVERIFY2(page.contains(m.captured(1)), qPrintable(command + QLatin1Char(' ') + m.captured(1)));
        }
        // Each command's help must list at least one option, so a help text the regex no longer
        // reads fails.
        QVERIFY2(options > 0, qPrintable(help)); // --help at least
    }
}

void tst_Package::changelogNamesThisRelease()
{
    const QString path = QDir(m_unpacked).filePath(QStringLiteral("usr/share/doc/zvconfigurator/changelog.gz"));
    const QString text = run(QStringLiteral("gzip"), {QStringLiteral("-dc"), path}).value_or(QString());
    // The first line names the package and this build's version in parentheses.
    QVERIFY2(text.startsWith(QStringLiteral("zvconfigurator (" ZV_VERSION_TEXT ") ")), qPrintable(text));
    // The date of the release, not of the build.
    const QRegularExpression trailer(QStringLiteral("^ -- .+ <.+>  (.+)$"), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = trailer.match(text);
    QVERIFY2(m.hasMatch(), qPrintable(text));
    // Without ZV_RELEASE_DATE the comparison below would test against an invalid date, so it must
    // be set.
    QVERIFY(!qEnvironmentVariable("ZV_RELEASE_DATE").isEmpty());
    const QDateTime date = QDateTime::fromString(m.captured(1), Qt::RFC2822Date);
    // Only the calendar day is compared, so the time and zone in the trailer do not matter.
    QCOMPARE(date.date(), QDate::fromString(qEnvironmentVariable("ZV_RELEASE_DATE"), Qt::ISODate));
}

QTEST_GUILESS_MAIN(tst_Package)
#include "tst_package.moc"
