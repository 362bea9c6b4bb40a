/*
 * Tests how one output line is parsed into a stage, an event and key=value parameters. It also
 * tests the functions built on a parsed record: the progress percentage after a record, display
 * texts for stage names, and the XwError made from an error record with its code table. Parsing is
 * checked on its own; the other slots always pass through parse, so they also exercise the grammar
 * as it feeds them.
 */
#include <QtTest>

#include "firmware/qferroerror.h"
#include "firmware/qferrooutrecord.h"
#include "firmware/qferrostage.h"

// The record grammar of the boot utility's output, its errors and what a
// record does to the stage and the progress.
class TestQFerroOutRecord : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void grammar_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("stage");
        QTest::addColumn<QString>("event");
        QTest::addColumn<QVariantMap>("params");

        // Pieces after the first two become parameters, split at '='; values stay as strings.
        QTest::newRow("progress") << QStringLiteral("write_firmware:progress:cpl_size=4096:full_size=65536")
                                  << QStringLiteral("write_firmware") << QStringLiteral("progress")
                                  << QVariantMap{{QStringLiteral("cpl_size"), QStringLiteral("4096")},
                                                 {QStringLiteral("full_size"), QStringLiteral("65536")}};
        QTest::newRow("blanks trimmed, empty pieces dropped")
            << QStringLiteral("  check_info ::  start  :: key = v  ") << QStringLiteral("check_info")
            << QStringLiteral("start") << QVariantMap{{QStringLiteral("key"), QStringLiteral("v")}};
        // Fewer than two non-empty pieces yield no stage, no event and no parameters.
        QTest::newRow("one field") << QStringLiteral("garbage") << QString() << QString() << QVariantMap{};
        // The leading empty piece is dropped, leaving one field, so this fails like "garbage".
        QTest::newRow("colon and one field") << QStringLiteral(":check_info") << QString() << QString()
                                             << QVariantMap{};
        QTest::newRow("empty") << QString() << QString() << QString() << QVariantMap{};
        // The value stops at the second '=', so "x=y" keeps only "x"; ":z" becomes a further piece
        // without '=' and is ignored.
        QTest::newRow("value with = keeps the part before")
            << QStringLiteral("a:error:err_str=x=y:z") << QStringLiteral("a") << QStringLiteral("error")
            << QVariantMap{{QStringLiteral("err_str"), QStringLiteral("x")}};
        // Of the two k pieces, the later value 2 wins; "lonely" has no '=' and is skipped;
        // "=empty" gives an empty key.
        QTest::newRow("later key wins, piece without = ignored")
            << QStringLiteral("a:b:k=1:k=2:lonely:=empty") << QStringLiteral("a") << QStringLiteral("b")
            << QVariantMap{{QStringLiteral("k"), QStringLiteral("2")}, {QString(), QStringLiteral("empty")}};
    }

    void grammar()
    {
        QFETCH(QString, line);
        QFETCH(QString, stage);
        QFETCH(QString, event);
        QFETCH(QVariantMap, params);
        const QFerroOutRecord record = QFerroOutRecord::parse(line);
        QCOMPARE(record.stage, stage);
        QCOMPARE(record.event, event);
        QVariantMap got;
        // Copies params into a QVariantMap so one QCOMPARE checks all keys and values.
        for (auto it = record.params.cbegin(); it != record.params.cend(); ++it)
            got.insert(it.key(), it.value());
        QCOMPARE(got, params);
    }

    void progress_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        // Each row gives the percentage before a record and the one expected after it; records
        // that do not move the bar return before unchanged.
        QTest::newRow("check_info start") << QStringLiteral("check_info:start") << 33 << 33;
        QTest::newRow("recovery start") << QStringLiteral("recovery:start") << 75 << 80;
        QTest::newRow("recovery done") << QStringLiteral("recovery:done") << 80 << 85;
        QTest::newRow("open_device done") << QStringLiteral("open_device:done") << 12 << 12;
        // Writing maps onto 5..75 as 5 + 70*cpl/full: 1 of 2 gives 5 + 35 = 40, 9 of 9 gives 75,
        // and 0 of 9 gives 5.
        QTest::newRow("half") << QStringLiteral("write_firmware:progress:cpl_size=1:full_size=2") << 0 << 40;
        QTest::newRow("all") << QStringLiteral("write_firmware:progress:cpl_size=9:full_size=9") << 0 << 75;
        QTest::newRow("none") << QStringLiteral("write_firmware:progress:cpl_size=0:full_size=9") << 0 << 5;
        // A zero total, a completed amount above the total, and negative or non-numeric amounts
        // all leave the value as it was.
        QTest::newRow("full 0") << QStringLiteral("write_firmware:progress:cpl_size=0:full_size=0") << 7 << 7;
        QTest::newRow("done above full") << QStringLiteral("write_firmware:progress:cpl_size=3:full_size=2") << 7 << 7;
        QTest::newRow("negative") << QStringLiteral("write_firmware:progress:cpl_size=-1:full_size=2") << 7 << 7;
        QTest::newRow("not a number") << QStringLiteral("write_firmware:progress:cpl_size=1x:full_size=2") << 7 << 7;
        // qint64 max for both sizes must still give 75 rather than a wrapped or rejected value.
        QTest::newRow("huge amounts") << QStringLiteral("write_firmware:progress:cpl_size=9223372036854775807:"
                                                        "full_size=9223372036854775807")
                                      << 7 << 75;
        // Only write_firmware progress records move the bar by ratio.
        QTest::newRow("other stage") << QStringLiteral("write_sign:progress:cpl_size=1:full_size=2") << 7 << 7;
    }

    void progress()
    {
        QFETCH(QString, line);
        QFETCH(int, before);
        QFETCH(int, after);
        QCOMPARE(QFerroStage::progressAfter(QFerroOutRecord::parse(line), before), after);
    }

    void stageTexts()
    {
        QCOMPARE(QFerroStage::displayText(QStringLiteral("check_info")), QStringLiteral("Check device information"));
        QCOMPARE(QFerroStage::displayText(QStringLiteral("recovery")), QStringLiteral("Recovery main firmware"));
        QCOMPARE(QFerroStage::displayText(QStringLiteral("write_sign")), QStringLiteral("Write signature/hash"));
        // Stage names without a text give an empty string.
        QVERIFY(QFerroStage::displayText(QStringLiteral("no_such_stage")).isEmpty());
    }

    void errors_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        // The message has the form "<Type> error (<code>): <text>", with the text taken from the
        // code table when the record has no err_str.
        QTest::newRow("table text") << QStringLiteral("x:error:err_code=-4:err_type=utility") << -4
                                    << QStringLiteral("Utility error (-4): Cannot open firmware file");
        QTest::newRow("own text") << QStringLiteral("x:error:err_code=-999:err_type=device:err_str=mine") << -999
                                  << QStringLiteral("Device error (-999): mine");
        // An unrecognised err_type leaves the type word empty, so the message starts with a space.
        QTest::newRow("unknown type") << QStringLiteral("x:error:err_code=-999:err_type=odd:err_str=mine") << -999
                                      << QStringLiteral(" (-999): mine");
        QTest::newRow("shared text") << QStringLiteral("x:error:err_code=-402:err_type=interface") << -402
                                     << QStringLiteral("Interface error (-402): Socket system initialization error");
        QTest::newRow("bootloader") << QStringLiteral("x:error:err_code=-1050:err_type=device") << -1050
                                    << QStringLiteral("Device error (-1050): Valid file ending is not detected");
        // The line is split at every colon, so err_str stops at "a" and "b" becomes a stray piece.
        QTest::newRow("err_str with a colon") << QStringLiteral("x:error:err_code=-5000:err_str=a:b") << -5000
                                              << QStringLiteral(" (-5000): a");
        // A missing code becomes RecordWithoutCode and the parentheses stay empty; err_type still
        // names the kind.
        QTest::newRow("no code") << QStringLiteral("x:error:err_type=device") << int(QFerroError::RecordWithoutCode)
                                 << QStringLiteral("Device error (): Error reported without an error code");
        // err_code=0 is treated as no code, yet the 0 still shows in the message.
        QTest::newRow("code 0") << QStringLiteral("x:error:err_code=0") << int(QFerroError::RecordWithoutCode)
                                << QStringLiteral(" (0): Error reported without an error code");
        // Only "error" events give an error; any other event yields code 0.
        QTest::newRow("not an error event") << QStringLiteral("x:done:err_code=-4") << 0 << QString();
    }

    void errors()
    {
        QFETCH(QString, line);
        QFETCH(int, code);
        QFETCH(QString, message);
        const XwError err = QFerroError::fromRecord(QFerroOutRecord::parse(line));
        QCOMPARE(err.code(), code);
        // Code 0 means no error, so type and messages are not asserted.
        if (code != 0) {
            QCOMPARE(err.type(), QStringLiteral("ferro"));
            QCOMPARE(err.messages(), QStringList{message});
        }
    }

    void everyUtilityRangeHasItsTexts()
    {
        // The utility's code ranges; every code inside must have a non-empty text.
        const QList<QPair<int, int>> ranges{{-20, -1},       {-107, -100}, {-213, -200}, {-303, -301},
                                            {-404, -400},    {-459, -450}, {-1050, -1000},
                                            {-10003, -10000}};
        int count = 0;
        QSet<QString> texts;
        for (const auto &[low, high] : ranges) {
            for (int code = low; code <= high; ++code) {
                const QString text = QFerroError::codeText(code);
                QVERIFY2(!text.isEmpty(), qPrintable(QString::number(code)));
                texts.insert(text);
                ++count;
            }
        }
        // 20 + 8 + 14 + 3 + 5 + 10 + 51 + 4 = 115 codes in all.
        QCOMPARE(count, 115);
        QCOMPARE(texts.size(), 114); // -212 and -402 share one
        // The neighbours just outside the first and fourth ranges have no text, so the table does
        // not extend past its bounds.
        QVERIFY(QFerroError::codeText(-21).isEmpty());
        QVERIFY(QFerroError::codeText(-300).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestQFerroOutRecord)
#include "tst_qferrooutrecord.moc"
