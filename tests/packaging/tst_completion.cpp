// zvctl's bash completion as the package installs it: a bash process sources
// the script, sets the words of a command line and calls the completion
// function, as bash does on Tab; the test reads what it offers.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "tests/testenvironment.h"

// completes() runs one complete() call per data row, while everyCommandAndOptionIsCompleted()
// takes its commands and options from zvctl's own output through help() and checks each one
// against complete().
class tst_Completion : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void completes_data();
    void completes();
    void everyCommandAndOptionIsCompleted();

private:
    // What the completion offers for `words`, the last being the word under
    // the cursor; the first is the zvctl of this build.
    QStringList complete(QStringList words) const;
    QString help(const QStringList &args) const;

    // Path of the completion script in the source tree.
    QString m_script;
    QString m_zvctl;
    // Working folder of every bash run; the file names that completion offers come from the files
    // initTestCase() creates here.
    QTemporaryDir m_dir;
};

void tst_Completion::initTestCase()
{
    // A missing bash or an unbuilt zvctl is reported through ZV_REQUIRE_ENVIRONMENT, while a
    // missing script fails through QVERIFY.
    ZV_REQUIRE_ENVIRONMENT(!QStandardPaths::findExecutable(QStringLiteral("bash")).isEmpty(), "bash is not installed");
    m_script = qEnvironmentVariable("ZV_SOURCE_DIR") + QStringLiteral("/packaging/zvctl.bash-completion");
    m_zvctl = qEnvironmentVariable("ZV_BIN_DIR") + QStringLiteral("/zvctl");
    QVERIFY(QFileInfo(m_script).isFile());
    ZV_REQUIRE_ENVIRONMENT(QFileInfo(m_zvctl).isExecutable(), "zvctl is not built");
    // The files and folders file arguments are completed from.
    QVERIFY(m_dir.isValid());
    const QDir dir(m_dir.path());
    QVERIFY(dir.mkpath(QStringLiteral("plant")));
    QVERIFY(dir.mkpath(QStringLiteral("fw")));
    // Covers lower- and upper-case documents, a firmware file, a key, an unrelated text file and a
    // document in a folder, so rows can tell which names each argument filters.
    for (const char *name : {"pump.zvcfg", "fan.ZVCFG", "main-2.5.zfw", "key.pem", "notes.txt", "plant/line.zvcfg"}) {
        QFile file(dir.filePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
}

QStringList tst_Completion::complete(QStringList words) const
{
    // After the -c string, bash sets $0 to the script and $1 onward to these words, so COMP_CWORD
    // = $# - 1 marks the last word: for {"help", "modules-re"} the words are zvctl, help and
    // modules-re, and COMP_CWORD is 2.
    words.prepend(m_zvctl);
    QProcess bash;
    // Completed names are relative to m_dir, which is why rows expect "fw", "plant" and the files
    // from initTestCase().
    bash.setWorkingDirectory(m_dir.path());
    // The words come in as arguments, so nothing needs quoting.
    bash.start(QStringLiteral("bash"),
               QStringList{QStringLiteral("--norc"), QStringLiteral("--noprofile"), QStringLiteral("-c"),
                           QStringLiteral("source \"$0\" || exit 9; COMP_WORDS=(\"$@\"); COMP_CWORD=$(($# - 1)); "
                                          "COMP_LINE=\"$*\"; COMP_POINT=${#COMP_LINE}; _zvctl || exit 8; "
                                          "printf '%s\\n' \"${COMPREPLY[@]}\""),
                           m_script}
                   + words);
    // Exit 9 means the script could not be sourced and 8 that _zvctl failed; any failure or
    // 30-second time-out returns the single word "<failed>", which no row expects.
    if (!bash.waitForFinished(30000) || bash.exitCode() != 0) {
        qWarning("bash: %d %s", bash.exitCode(), bash.readAllStandardError().constData());
        return {QStringLiteral("<failed>")};
    }
    // With an empty COMPREPLY, printf still prints one newline, which SkipEmptyParts drops,
    // leaving an empty list; sorting makes the result independent of the script's order.
    QStringList offered = QString::fromUtf8(bash.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    offered.sort();
    return offered;
}

QString tst_Completion::help(const QStringList &args) const
{
    QProcess zvctl;
    zvctl.start(m_zvctl, args);
    // A failing or hanging zvctl gives an empty string, so later checks find no commands or
    // options and fail.
    if (!zvctl.waitForFinished(30000) || zvctl.exitCode() != 0)
        return QString();
    return QString::fromUtf8(zvctl.readAllStandardOutput());
}

void tst_Completion::completes_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QStringList>("expected");
    // Exact rows must match the sorted offer in full; the others need only contain each expected
    // word, so other offers are allowed.
    QTest::addColumn<bool>("exact");
    QTest::newRow("commands by prefix") << QStringList{"fw-"} << QStringList{"fw-info", "fw-update"} << true;
    QTest::newRow("program options") << QStringList{"--"} << QStringList{"--help", "--help-all", "--version"} << true;
    QTest::newRow("help of a command") << QStringList{"help", "modules-re"}
                                       << QStringList{"modules-read", "modules-reset"} << true;
    QTest::newRow("options of a command") << QStringList{"fw-update", "127.0.0.1", "--f"}
                                          << QStringList{"--ferro", "--file", "--fw-dir"} << true;
    QTest::newRow("short and long option") << QStringList{"modules-read", "x.zvcfg", "-"}
                                           << QStringList{"-o", "--output", "--device", "--open-timeout", "--help"}
                                           << false;
    // An empty last word asks for every candidate: --file lists folders and the .zfw file but not
    // key.pem or notes.txt, while --key lists the .pem file.
    QTest::newRow("firmware file") << QStringList{"fw-update", "127.0.0.1", "--file", ""}
                                   << QStringList{"fw", "main-2.5.zfw", "plant"} << true;
    QTest::newRow("firmware folder") << QStringList{"fw-update", "127.0.0.1", "--fw-dir", ""}
                                     << QStringList{"fw", "plant"} << true;
    QTest::newRow("signing key") << QStringList{"fw-update", "127.0.0.1", "--key", ""}
                                 << QStringList{"fw", "key.pem", "plant"} << true;
    QTest::newRow("option's choices") << QStringList{"fw-update", "127.0.0.1", "--select", ""}
                                      << QStringList{"all", "upgradable"} << true;
    QTest::newRow("firmware file argument") << QStringList{"fw-info", ""}
                                            << QStringList{"fw", "main-2.5.zfw", "plant"} << true;
    // Document arguments accept .zvcfg in either case, but reach plant/line.zvcfg only once the
    // folder is typed, as the next row shows.
    QTest::newRow("document argument") << QStringList{"doc-check", ""}
                                       << QStringList{"fan.ZVCFG", "fw", "plant", "pump.zvcfg"} << true;
    QTest::newRow("document in a folder") << QStringList{"doc-diff", "pump.zvcfg", "plant/"}
                                          << QStringList{"plant/line.zvcfg"} << true;
    QTest::newRow("modules document") << QStringList{"modules-write", "p"} << QStringList{"plant", "pump.zvcfg"} << true;
    QTest::newRow("report output takes any file") << QStringList{"report", "pump.zvcfg", "-o", "n"}
                                                  << QStringList{"notes.txt"} << true;
    // An empty expected list with exact set means nothing may be offered.
    QTest::newRow("address arguments take no files") << QStringList{"status", ""} << QStringList() << true;
    QTest::newRow("unknown command") << QStringList{"no-such-command", ""} << QStringList() << true;
}

void tst_Completion::completes()
{
    QFETCH(QStringList, words);
    QFETCH(QStringList, expected);
    QFETCH(bool, exact);
    const QStringList offered = complete(words);
    if (exact) {
        expected.sort();
        QCOMPARE(offered, expected);
    } else {
        for (const QString &word : std::as_const(expected))
            QVERIFY2(offered.contains(word), qPrintable(word + QStringLiteral(" not in ") + offered.join(QLatin1Char(' '))));
    }
}

void tst_Completion::everyCommandAndOptionIsCompleted()
{
    // Whatever `zvctl --help` lists is offered, with every option of the
    // command's own help: a new command or option needs no change here.
    const QString overview = help({QStringLiteral("--help")});
    QStringList commands;
    // Command lines are indented by exactly two spaces; description lines indented further fail
    // because the third character must be a lower-case letter.
    const QRegularExpression line(QStringLiteral("^  ([a-z][a-z0-9-]*)(?: |$)"), QRegularExpression::MultilineOption);
    // section() with start 1 keeps all text after the first "Commands:", so usage and option lines
    // above it are ignored.
    for (const QRegularExpressionMatch &m : line.globalMatch(overview.section(QStringLiteral("Commands:"), 1)))
        commands << m.captured(1);
    // A known command must be found, because a help format the regex no longer matches would
    // otherwise leave the loop with nothing to check.
    QVERIFY2(commands.contains(QLatin1String("modules-write")), qPrintable(overview));
    // An empty word under the cursor asks for every first-level candidate.
    const QStringList offered = complete({QString()});
    // Captures the long name and any short one before it: "  -o, --output FILE" yields --output
    // and -o.
    const QRegularExpression option(QStringLiteral("^ +(?:(-\\w), )?(--[a-z0-9-]+)"), QRegularExpression::MultilineOption);
    for (const QString &command : std::as_const(commands)) {
        QVERIFY2(offered.contains(command), qPrintable(command));
        const QString commandHelp = help({command, QStringLiteral("--help")});
        QStringList options;
        for (const QRegularExpressionMatch &m : option.globalMatch(commandHelp)) {
            options << m.captured(2);
            if (!m.captured(1).isEmpty())
                options << m.captured(1);
        }
        QVERIFY2(options.contains(QLatin1String("--help")), qPrintable(command + QLatin1Char(' ') + commandHelp));
        // A lone "-" must bring up both the short and the long forms.
        const QStringList completed = complete({command, QStringLiteral("-")});
        for (const QString &name : std::as_const(options))
            QVERIFY2(completed.contains(name), qPrintable(command + QLatin1Char(' ') + name));
    }
}

QTEST_GUILESS_MAIN(tst_Completion)
#include "tst_completion.moc"
