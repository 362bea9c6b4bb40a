/*
 * Checks the HTML report of the two-module fixture document by reading the page back as text.
 * initTestCase builds the document and renders it once. It splits the page at each chapter heading
 * and parses each part into table rows of plain cell texts: part 0 is the title page and part i +
 * 1 is module i's chapter. Each test then walks the document's own configuration, recomputes the
 * row a reader should see and looks it up with hasRow, which matches a row's leading cells. Items
 * of enabled channels must appear, and those of the disabled channel must not.
 */
#include <QRegularExpression>
#include <QtTest>

#include "hlconfig/hlconfigchannelzvref.h"
#include "hlconfig/hlconfigchannelzvrefsctl.h"
#include "hlconfig/hlconfigdevicezv.h"
#include "report/reportbuilder.h"
#include "report/reporthtmlwriter.h"
#include "reportfixture.h"
#include "xwmeas/unit.h"
#include "xwmeas/zvacqchanneltype.h"
#include "xwmeas/zvacqsensorconfig.h"
#include "xwmeas/zvacqsensorcontype.h"
#include "xwmeas/zvacqsensortype.h"
#include "xwmeas/zvconfigrefevent.h"
#include "xwmeas/zvdinchannelconfig.h"
#include "xwmeas/zvmeasparametertype.h"
#include "xwmeas/zvmeastype.h"
#include "xwmeas/zvdinconfig.h"
#include "xwmeas/zvdoutchannelconfig.h"
#include "xwmeas/zvdoutchanneltype.h"
#include "xwmeas/zvdoutconfig.h"
#include "xwmeas/zveventconfig.h"
#include "xwmeas/zveventsconfig.h"

using namespace XwMeas;

// The HTML report of a two-module document, read back as a person reads
// it: every enabled channel, measurement, setpoint, event, relay and input
// is there with its values and units.
class tst_ReportHtml : public QObject
{
    Q_OBJECT

    HLConfig m_doc;
    // The whole rendered page, for checks that are not table rows, such as the checksum, the file
    // path and the SVG labels.
    QString m_html;
    // The rows of the title page, then those of each module's chapter.
    QList<QList<QStringList>> m_rows;

    // Strips every tag, then undoes four entity escapes. &amp; is replaced last so that text
    // written as &amp;lt; comes out as &lt; and not <.
    static QString plain(QString html)
    {
        html.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
        return html.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    }

    // Every table row of the page as its cells' texts.
    static QList<QStringList> rows(const QString &html)
    {
        QList<QStringList> rows;
        // Non-greedy and dot-matches-all, so each row stops at its own </tr> even across lines.
        // The cell pattern lacks that option, so a cell whose text spans a newline is not matched.
        static const QRegularExpression tr(QStringLiteral("<tr>(.*?)</tr>"), QRegularExpression::DotMatchesEverythingOption);
        static const QRegularExpression cell(QStringLiteral("<t[hd][^>]*>(.*?)</t[hd]>"));
        for (const QRegularExpressionMatch &row : tr.globalMatch(html)) {
            QStringList cells;
            for (const QRegularExpressionMatch &c : cell.globalMatch(row.captured(1)))
                cells << plain(c.captured(1));
            rows << cells;
        }
        return rows;
    }

    // Whether a row of the title page (part 0) or of module `part` - 1 starts so.
    bool hasRow(int part, const QStringList &start) const
    {
        // value() gives an empty list for a part that does not exist, so an out-of-range part
        // finds nothing. Cells after the given start are ignored, and a row shorter than start
        // never matches.
        for (const QStringList &row : m_rows.value(part)) {
            if (row.mid(0, start.size()) == start)
                return true;
        }
        return false;
    }

    // Joins number and unit with a no-break space, as the report writes values: 12.25 and unit u
    // give "12.25", U+00A0, "u".
    static QString value(double v, const QString &unit) { return QString::number(v) + QChar::Nbsp + unit; }

    static const ZvConfig *zv(const HLConfigDevice *device)
    {
        return qobject_cast<const ZvModuleConfig *>(device->deviceConfig().data())->zvConfig();
    }

private Q_SLOTS:
    void initTestCase()
    {
        XwError err;
        ReportFixture::fillTwoModules(m_doc, err);
        QVERIFY2(err.isSuccess(), qPrintable(err.text()));
        // The C locale makes the report's numbers match what QString::number gives in value(). The
        // path is the one the title page test looks for.
        const ReportContent content = ReportBuilder::build(m_doc, {QStringLiteral("/plant/line 1.zvcfg"), {}, QLocale::c()});
        m_html = QString::fromUtf8(ReportHtmlWriter::render(content, {}));
        // The text before the first chapter heading becomes part 0, then there is one part per
        // module, hence three parts for two modules.
        for (const QString &part : m_html.split(QStringLiteral("<h1 class=\"chapter\">")))
            m_rows << rows(part);
        QCOMPARE(m_rows.size(), 3);
        QCOMPARE(content.modules.size(), 2);
    }

    void titlePageListsEveryModuleWithItsChecksum()
    {
        const QList<HLConfigDevice *> devices = m_doc.devicesCtl()->allDevices();
        for (int i = 0; i < devices.size(); ++i) {
            const HLConfigDevice *d = devices.at(i);
            // A title page row gives the position counted from 1, the display name, the instance
            // text, the model and the serial.
            QVERIFY2(hasRow(0, {QString::number(i + 1), d->displayName(), d->instanceText(), d->reference()->modelName(),
                             ReportFixture::serial(i)}),
                     qPrintable(d->displayName()));
            QVERIFY(m_html.contains(ReportFixture::crc32(*d)));
        }
        QVERIFY(m_html.contains(QStringLiteral("/plant/line 1.zvcfg")));
        // Part 1 is the first module's chapter, with its IP reference and firmware version; part 2
        // belongs to the second module, which was given no version.
        QVERIFY(hasRow(1, {QStringLiteral("Reference"), QStringLiteral("IP: 127.0.0.250")}));
        QVERIFY(hasRow(2, {QStringLiteral("Reference"), QStringLiteral("Net Name: pump-2")}));
        QVERIFY(hasRow(1, {QStringLiteral("Firmware version"), QStringLiteral("1.5")}));
        QVERIFY(hasRow(2, {QStringLiteral("Firmware version"), QStringLiteral("not known")}));
    }

    void everyEnabledChannelWithItsTransducer()
    {
        const QList<HLConfigDevice *> devices = m_doc.devicesCtl()->allDevices();
        for (int i = 0; i < devices.size(); ++i) {
            for (const ZvAcqChannelConfig *ch : zv(devices.at(i))->acq()->channels()) {
                const QStringList row{QString::number(ch->number() + 1), ch->displayName(),
                                      ch->type()->displayName(), ch->sensor()->sensorType()->displayName(),
                                      ch->sensor()->conType()->displayName()};
                // Both the description row and the scale row must appear exactly when the channel
                // is enabled; a disabled channel must have neither.
                QCOMPARE(hasRow(i + 1, row), ch->isEnabled());
                const ZvAcqSensorType *sensor = ch->sensor()->sensorType();
                // The scale cell is the factor, a no-break space, then numerator and denominator
                // unit symbols joined by a slash, as in "100 a/b".
                const QString scale = QString::number(ch->sensor()->scaleFactor()) + QChar::Nbsp
                    + sensor->scaleNumeratorUnit()->symbol() + QLatin1Char('/') + sensor->scaleDenominatorUnit()->symbol();
                QCOMPARE(hasRow(i + 1, {QString::number(ch->number() + 1), scale}), ch->isEnabled());
            }
        }
        // The disabled one is named, not described.
        QVERIFY(m_html.contains(QStringLiteral("Disabled channels: Bearing 3 \u00e9.")));
    }

    void everyMeasurementWithBothSetpointsInItsUnit()
    {
        int measurements = 0;
        const QList<HLConfigDevice *> devices = m_doc.devicesCtl()->allDevices();
        for (int i = 0; i < devices.size(); ++i) {
            for (const ZvAcqChannelConfig *ch : zv(devices.at(i))->acq()->channels()) {
                for (const ZvMeasConfig *m : ch->measurements()) {
                    const QString number = QStringLiteral("%1/%2").arg(ch->number() + 1).arg(m->number() + 1);
                    const QString unit = m->unit()->symbol();
                    // i is both the device index and the module index that fillTwoModules gave
                    // setDistinctSetpoints, so this base equals the one the levels were set from.
                    const double base = ReportFixture::level(i, ch->number(), m->number());
                    const bool shown = ch->isEnabled();
                    // A custom name is followed by what the measurement is.
                    QString name = m->displayName();
                    // Without a custom name, the display name alone is expected. With one, the
                    // trimmed type name and any parameter type follow in parentheses: "Name (Type,
                    // Param)".
                    if (!m->customName().isEmpty()) {
                        name += QStringLiteral(" (") + m->type()->displayName().trimmed();
                        if (m->paramType())
                            name += QStringLiteral(", ") + m->paramType()->displayName();
                        name += QLatin1Char(')');
                    }
                    // The range cell is the minimum without a unit, an en dash, then the maximum
                    // with its unit.
                    QCOMPARE(hasRow(i + 1, {number, name, QString::number(m->minValue()) + QStringLiteral(" \u2013 ") + value(m->maxValue(), unit)}),
                             shown);
                    // The alert row shows the upper level and hysteresis, then an em dash in the
                    // under column, since an Above condition has no lower level.
                    QCOMPARE(hasRow(i + 1, {number, name, QStringLiteral("Alert"), QStringLiteral("Above"),
                                     value(base + 0.25, unit), value(0.5, unit), QStringLiteral("\u2014")}),
                             shown);
                    // The danger row holds the upper level, a zero hysteresis and then the under
                    // level, in that column order.
                    QCOMPARE(hasRow(i + 1, {number, name, QStringLiteral("Danger"), QStringLiteral("Out of Band"),
                                     value(base + 50.75, unit), value(0, unit), value(base + 0.5, unit)}),
                             shown);
                    measurements += shown;
                }
            }
        }
        // This check is needed because with no row ever expected, every comparison above against
        // false would pass.
        QVERIFY(measurements > 20);
    }

    void everyEventWithItsScheme()
    {
        for (const HLConfigDevice *d : m_doc.devicesCtl()->allDevices()) {
            for (const ZvEventConfig *e : zv(d)->events()->events()) {
                // Each event needs a heading, with its name escaped the way the page writes it.
                QVERIFY2(m_html.contains(QStringLiteral("<h3>%1</h3>").arg(e->fullName().toHtmlEscaped())),
                         qPrintable(e->fullName()));
                const bool drawn = m_html.contains(QStringLiteral("aria-label=\"%1\"").arg(e->fullName().toHtmlEscaped()));
                // A diagram labelled with the event's name must be drawn exactly when the scheme
                // has a base element.
                QCOMPARE(drawn, e->scheme()->baseElement() != nullptr);
            }
        }
        // The diagram names what the scheme is made of, as the Events tab does.
        const QString svg = m_html.mid(m_html.indexOf(QStringLiteral("<svg")));
        // Labels are sought as element text between > and <, and the angle brackets of <Local>
        // appear escaped.
        for (const char *text : {">AND<", ">OR<", ">NOT<", ">Alert<", ">Danger<", ">Failure<", ">&lt;Local&gt;<"})
            QVERIFY2(svg.contains(QLatin1String(text)), text);
    }

    void relaysWithTheirEventsAndInputs()
    {
        const QList<HLConfigDevice *> devices = m_doc.devicesCtl()->allDevices();
        for (int i = 0; i < devices.size(); ++i) {
            const HLConfigDevice *d = devices.at(i);
            // refsCtl turns each relay's control and reset event into the reference text the
            // report shows.
            const HLConfigChannelZvRefsCtl *refs = d->zvObject()->refsCtl();
            for (const ZvDoutChannelConfig *relay : zv(d)->dout()->lowPower()) {
                // The relay row gives number, kind, name, enabled, normal state, mode, latching,
                // delay in ms, control event and reset event.
                QVERIFY(hasRow(i + 1, {QString::number(relay->number() + 1), relay->kind()->displayName(), relay->customName(),
                                QStringLiteral("Yes"), relay->normalState()->displayName(), QStringLiteral("Normal"),
                                QStringLiteral("Latching"), value(relay->delay(), QStringLiteral("ms")),
                                refs->refFor(relay->controlEvent())->fullText(),
                                refs->refFor(relay->resetEvent())->fullText()}));
            }
            // Each digital input has a row with its number from 1, its custom name and Yes.
            for (const ZvDinChannelConfig *input : zv(d)->din()->channels())
                QVERIFY(hasRow(i + 1, {QString::number(input->number() + 1), input->customName(), QStringLiteral("Yes")}));
        }
    }
};

QTEST_MAIN(tst_ReportHtml)
#include "tst_reporthtml.moc"
