/*
 * Checks that HLJsonWriter::compact and the document's own saveToBytes produce byte for byte the
 * compact text that QJsonDocument writes, which serves as the reference. A data-driven test feeds
 * hand-picked objects with literals, escapes, UTF-16 edge cases, numbers and a full module
 * configuration; another loads a three-device document into HLConfig and compares its bytes with
 * Qt's rendering of what save fills; a seeded random test covers strings built from code units
 * near encoding boundaries.
 */
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTest>

#include <cmath>
#include <limits>

#include "hlconfig/hlconfig.h"
#include "hlconfig/hlconfigdevicesctl.h"
#include "hlconfig/hljsonwriter.h"
#include "modlink/zvdevicerefipaddr.h"
#include "tests/modlink/zvconfigimagefixture.h"
#include "xwmeas/zvmoduleinfo.h"

namespace {

QString fromUtf16(std::initializer_list<char16_t> units)
{
    // Copies raw UTF-16 units one for one, so unpaired surrogates reach the string exactly as
    // given.
    return QString(reinterpret_cast<const QChar *>(units.begin()), qsizetype(units.size()));
}

QByteArray qtText(const QJsonObject &obj)
{
    return QJsonDocument(obj).toJson(QJsonDocument::Compact);
}

} // namespace

class tst_HLJsonWriter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writesWhatQtWrites_data()
    {
        QTest::addColumn<QJsonObject>("obj");
        QString controls;
        // All 32 code units below 0x20, used as both key and value so each control character must
        // be escaped in both places.
        for (char16_t u = 0; u < 0x20; ++u)
            controls += QChar(u);
        QTest::newRow("empty") << QJsonObject();
        QTest::newRow("empty containers")
            << QJsonObject{{"a", QJsonArray()}, {"o", QJsonObject()}, {"n", QJsonArray{QJsonArray(), QJsonObject()}}};
        // An Undefined element inside an array, which the writer must render as Qt does.
        QTest::newRow("literals") << QJsonObject{{"t", true}, {"f", false}, {"n", QJsonValue()},
                                                 {"u", QJsonArray{QJsonValue(QJsonValue::Undefined), 1}}};
        QTest::newRow("control characters") << QJsonObject{{controls, controls}};
        QTest::newRow("quotes, backslash, delete")
            << QJsonObject{{"\"k\\", QStringLiteral("a\"b\\c/d\x7f")}};
        // 0x00e9 takes two UTF-8 bytes, 0x0800 and 0xffff take three, and the pair 0xd83d 0xde00
        // forms one four-byte character.
        QTest::newRow("two, three and four byte characters")
            << QJsonObject{{QStringLiteral("\u00e9\u20ac"), fromUtf16({0x00e9, 0x0800, 0xffff, 0xd83d, 0xde00})}};
        // 0xd800 followed by 'x', 0xdc00 after no high half, 0xdbff at the string's end and 0xdfff
        // alone in a key: each surrogate lacks its partner.
        QTest::newRow("surrogates without partner")
            << QJsonObject{{"s", fromUtf16({0xd800, 'x', 0xdc00, 0xdbff})}, {fromUtf16({0xdfff}), 1}};
        const double inf = std::numeric_limits<double>::infinity();
        // Integers at both ends of qint64; doubles at the largest finite and smallest positive
        // values, 2^63 with both signs, 9007199254740993 which as a double rounds to 2^53,
        // negative zero and integral 3.0; then infinities and NaN, which JSON cannot spell.
        QTest::newRow("numbers") << QJsonObject{
            {"i", QJsonArray{0, -1, 42, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max()}},
            {"d", QJsonArray{0.1, -2.5e-7, 1e300, 1.7976931348623157e308, 5e-324, 9223372036854775808.0, -9223372036854775808.0, 1e15,
                             9007199254740993.0, -0.0, 3.0, 0.30000000000000004, 123456.789}},
            {"x", QJsonArray{inf, -inf, std::nan("")}}};
        // Numbers as fromJson stores them, including 9223372036854775807 inside qint64 and
        // 9223372036854775808 one past it.
        QTest::newRow("parsed numbers")
            << QJsonDocument::fromJson("{\"a\":[5,5.0,1e15,9223372036854775807,9223372036854775808,1.5,-0,1E-7]}").object();
        QTest::newRow("module configuration") << ZvImageFixture::full(ZvImageFixture::tm62())->toJson();
    }

    void writesWhatQtWrites()
    {
        QFETCH(QJsonObject, obj);
        QCOMPARE(HLJsonWriter::compact(obj), qtText(obj));
    }

    void documentTextAsQtWritesIt()
    {
        // Written device by device, the document's text is still that of
        // its whole JSON.
        QJsonArray elements;
        for (int i = 1; i <= 3; ++i) {
            const XwMeas::ZvDeviceRefIpAddr ref(XwMeas::ZvModuleInfo(ZvImageFixture::tm62()),
                                                QHostAddress(QStringLiteral("10.0.0.%1").arg(i)));
            elements.append(QJsonObject{{"DevRef", ref.toJson()},
                                        {"Config", QJsonObject{{"ll", ZvImageFixture::full(ZvImageFixture::tm62())->toJson()},
                                                               {"CustomName", QStringLiteral("Pump \"%1\" \u00e9").arg(i)},
                                                               {"Enabled", i != 2}}}});
        }
        const QJsonObject file{{"Version", 2}, {"ConfigDevicesCtl", QJsonObject{{"Devices", elements}}}};
        HLConfig doc;
        XwError err;
        doc.loadFromBytes(QJsonDocument(file).toJson(), err);
        QVERIFY(err.isSuccess());
        QCOMPARE(doc.devicesCtl()->allDevices().size(), 3);
        QJsonObject saved;
        // save fills a plain QJsonObject; Qt's rendering of it is the reference for saveToBytes.
        doc.save(saved);
        QCOMPARE(doc.saveToBytes(), qtText(saved));
        // Even an empty document writes its version, an empty type register and an empty device
        // list.
        QCOMPARE(HLConfig().saveToBytes(), qtText(QJsonObject{{"Version", 2},
                                                              {"ObjectsIDRegister", QJsonObject{{"Types", QJsonArray()}}},
                                                              {"ConfigDevicesCtl", QJsonObject{{"Devices", QJsonArray()}}}}));
    }

    void randomStringsAsQtWritesThem()
    {
        // Units drawn mostly from the ranges where the encoding changes.
        const char16_t edges[] = {0x00, 0x1f, 0x20, 0x22, 0x5c, 0x7f, 0x80, 0x7ff, 0x800, 0xd7ff,
                                  0xd800, 0xdbff, 0xdc00, 0xdfff, 0xe000, 0xfffd, 0xffff};
        // A fixed seed gives the same 500 strings on every run, so a failure can be repeated.
        QRandomGenerator random(20240611);
        QJsonArray strings;
        for (int i = 0; i < 500; ++i) {
            QString s;
            const int length = random.bounded(12);
            for (int k = 0; k < length; ++k) {
                // bounded(3) is nonzero two times in three, picking from edges; otherwise any unit
                // up to 0xFFFF is drawn.
                const char16_t u = random.bounded(3) ? edges[random.bounded(int(std::size(edges)))]
                                                     : char16_t(random.bounded(0x10000));
                s += QChar(u);
            }
            strings.append(s);
        }
        const QJsonObject obj{{"strings", strings}};
        QCOMPARE(HLJsonWriter::compact(obj), qtText(obj));
    }
};

QTEST_GUILESS_MAIN(tst_HLJsonWriter)
#include "tst_hljsonwriter.moc"
