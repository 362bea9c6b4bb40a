/*
 * Builds the whole report as one UTF-8 HTML string: a head with the embedded style sheet, then one
 * fragment per ReportBlock in order. Headings, notes, field lists and tables are plain escaped
 * HTML. Logic schemes go through SvgScheme, which lays them out with ReportSchemeLayout using Qt
 * font metrics and writes inline SVG. The progress callback is checked before each block, and a
 * stop discards everything built so far.
 */
#include "report/reporthtmlwriter.h"

#include <QFont>
#include <QFontMetricsF>

#include "report/reportschemelayout.h"

namespace {

// The first chapter heading gets class "first", which cancels the page break that every later
// "chapter" heading forces. The rule `display: table-header-group` on thead repeats a table's
// header on each printed page. The 11px SVG font size must match FontPixels, which is the size the
// layout measures with.
const char style[] = R"(
body { font-family: "DejaVu Sans", Arial, sans-serif; font-size: 10pt; margin: 1.5em 2em; color: #000; }
h1 { font-size: 16pt; border-bottom: 2px solid #444; padding-bottom: 2pt; margin: 1.2em 0 .5em; }
h1.chapter { break-before: page; page-break-before: always; }
h1.first { break-before: auto; page-break-before: auto; font-size: 20pt; }
h2 { font-size: 13pt; margin: 1.2em 0 .3em; }
h3 { font-size: 11pt; margin: 1em 0 .2em; }
table { border-collapse: collapse; margin: .3em 0 .8em; }
th, td { border: 1px solid #999; padding: 2px 5px; text-align: left; vertical-align: top; font-size: 9pt; }
thead th { background: #e6e6e6; }
thead { display: table-header-group; }
tr { break-inside: avoid; page-break-inside: avoid; }
table.fields th, table.fields td { border: none; padding: 1px 10px 1px 0; font-size: 10pt; background: none; }
table.fields th { font-weight: normal; color: #444; }
p.note { font-style: italic; color: #333; margin: .3em 0 .8em; }
figure.scheme { margin: .3em 0 1em; break-inside: avoid; page-break-inside: avoid; }
svg text { font-family: "DejaVu Sans", Arial, sans-serif; font-size: 11px; }
svg text.title { font-weight: bold; }
)";

// LineHeight is the row pitch handed to the scheme layout; the baseline offset in render centres
// each font line within it.
constexpr int FontPixels = 11;
constexpr double LineHeight = 14.0;

QString esc(const QString &text)
{
    return text.toHtmlEscaped();
}

// Fixed notation with one decimal, for example 12.345 gives "12.3". QString::number ignores the
// locale, so SVG coordinates always use a dot.
QString num(double v)
{
    return QString::number(v, 'f', 1);
}

// The scheme's text is measured with the font the page asks for first;
// where a browser falls back to a narrower one, the boxes only get roomier.
class SvgScheme
{
public:
    // The bold font is copied from the regular one after it is fully set up, so the two differ
    // only in weight.
    SvgScheme()
    {
        m_regular.setFamilies({QStringLiteral("DejaVu Sans")});
        m_regular.setStyleHint(QFont::SansSerif);
        m_regular.setPixelSize(FontPixels);
        m_bold = m_regular;
        m_bold.setBold(true);
    }

    QString render(const ReportSchemeNode &root, const QString &label) const
    {
        const QFontMetricsF regular(m_regular), bold(m_bold);
        ReportSchemeLayout::Metrics metrics;
        metrics.lineHeight = LineHeight;
        // Adds 2 px of slack to every measured text so that glyphs do not touch the box edges.
        metrics.textWidth = [&](const QString &text, bool isBold) {
            return (isBold ? bold : regular).horizontalAdvance(text) + 2.0;
        };
        const ReportSchemeLayout layout(root, metrics);
        // From the top of a line to its text's baseline.
        const double baseline = (LineHeight - regular.height()) / 2 + regular.ascent();
        QString svg;
        // The width and height are repeated in viewBox so that one user unit equals one CSS pixel.
        // The label becomes the accessible name after escaping.
        svg += QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" viewBox=\"0 0 %1 %2\" "
                              "role=\"img\" aria-label=\"%3\">\n")
                   .arg(num(layout.size().width()), num(layout.size().height()), esc(label));
        // Elements are drawn in the order wires, pins, boxes, so in SVG's painter order the boxes
        // cover the wire ends that reach into them.
        for (const ReportSchemeLayout::Wire &wire : layout.wires()) {
            QStringList points;
            for (const QPointF &p : wire.line)
                points << num(p.x()) + QLatin1Char(',') + num(p.y());
            // An unconnected wire is red and dashed; a connected one is solid black.
            svg += QStringLiteral("<polyline points=\"%1\" fill=\"none\" stroke=\"%2\" stroke-width=\"1.2\"%3/>\n")
                       .arg(points.join(QLatin1Char(' ')), wire.connected ? QStringLiteral("#000") : QStringLiteral("#c00"),
                            wire.connected ? QString() : QStringLiteral(" stroke-dasharray=\"3 2\""));
        }
        for (const ReportSchemeLayout::Pin &pin : layout.pins())
            svg += QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\" stroke=\"%5\" stroke-width=\"2.5\"/>\n")
                       .arg(num(pin.line.x1()), num(pin.line.y1()), num(pin.line.x2()), num(pin.line.y2()),
                            pin.connected ? QStringLiteral("#000") : QStringLiteral("#c00"));
        for (const ReportSchemeLayout::Box &box : layout.boxes())
            svg += boxSvg(box, layout, baseline);
        svg += QStringLiteral("</svg>");
        return svg;
    }

private:
    static QString boxSvg(const ReportSchemeLayout::Box &box, const ReportSchemeLayout &layout, double baseline)
    {
        const ReportSchemeNode &node = *box.node;
        const QRectF &r = box.rect;
        // Unconnected nodes get no frame; all of their text is drawn in red.
        const bool open = node.kind == ReportSchemeNode::Kind::Unconnected;
        QString svg;
        if (!open) {
            // Condition boxes get the thin stroke (1) and all other framed kinds get 1.8. Event
            // boxes are shaded grey, and an unresolved node's frame is red.
            const bool strong = node.kind != ReportSchemeNode::Kind::Condition;
            svg += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\" stroke=\"%6\" "
                                  "stroke-width=\"%7\"/>\n")
                       .arg(num(r.x()), num(r.y()), num(r.width()), num(r.height()),
                            node.kind == ReportSchemeNode::Kind::Event ? QStringLiteral("#eeeeee")
                                                                        : QStringLiteral("#ffffff"),
                            node.unresolved ? QStringLiteral("#c00") : QStringLiteral("#000"),
                            strong ? QStringLiteral("1.8") : QStringLiteral("1"));
        }
        QStringList lines{node.title};
        lines << node.lines;
        // A gate's name sits in the middle of its box, other texts from the top.
        double top = node.kind == ReportSchemeNode::Kind::Gate ? r.center().y() - layout.lineHeight() / 2
                                                                : r.top() + (open ? layout.padding() / 2 : layout.padding());
        for (int i = 0; i < lines.size(); ++i) {
            // Only the first line of a framed box is bold. Lines are red for open nodes, and for
            // the detail lines after the title of an unresolved node.
            const bool title = i == 0 && !open;
            const bool red = open || (i > 0 && node.unresolved);
            svg += QStringLiteral("<text x=\"%1\" y=\"%2\" text-anchor=\"middle\"%3%4>%5</text>\n")
                       .arg(num(r.center().x()), num(top + baseline),
                            title ? QStringLiteral(" class=\"title\"") : QString(),
                            red ? QStringLiteral(" fill=\"#c00\"") : QString(), esc(lines.at(i)));
            top += layout.lineHeight();
        }
        return svg;
    }

    QFont m_regular;
    QFont m_bold;
};

// Rows are written with as many cells as they hold; they are not padded or cut to the header's
// length.
QString tableHtml(const ReportTable &table)
{
    QString html = QStringLiteral("<table>\n<thead><tr>");
    for (const QString &h : table.header)
        html += QStringLiteral("<th>%1</th>").arg(esc(h));
    html += QStringLiteral("</tr></thead>\n<tbody>\n");
    for (const QStringList &row : table.rows) {
        html += QStringLiteral("<tr>");
        for (const QString &cell : row)
            html += QStringLiteral("<td>%1</td>").arg(esc(cell));
        html += QStringLiteral("</tr>\n");
    }
    html += QStringLiteral("</tbody>\n</table>\n");
    return html;
}

// Each pair becomes one row, with the label as a row header; the "fields" class removes the
// borders.
QString fieldsHtml(const QList<QPair<QString, QString>> &fields)
{
    QString html = QStringLiteral("<table class=\"fields\">\n");
    for (const auto &field : fields)
        html += QStringLiteral("<tr><th scope=\"row\">%1</th><td>%2</td></tr>\n").arg(esc(field.first), esc(field.second));
    html += QStringLiteral("</table>\n");
    return html;
}

} // namespace

// The callback receives (i, total) before block i, so it sees 0 through total − 1 and is never
// called with done equal to total. When it returns false, render returns an empty array, and the
// output built so far is dropped.
QByteArray ReportHtmlWriter::render(const ReportContent &content, const ReportProgress &progress)
{
    const SvgScheme schemes;
    QByteArray out;
    // The language and running head are escaped, but the style sheet is a fixed literal and is
    // inserted as is.
    out += QStringLiteral("<!DOCTYPE html>\n<html lang=\"%1\">\n<head>\n<meta charset=\"utf-8\">\n<title>%2</title>\n"
                          "<style>%3</style>\n</head>\n<body>\n")
               .arg(esc(content.language), esc(content.runningHead), QLatin1String(style))
               .toUtf8();
    // Stays true until the first Chapter block has been written, so only that heading skips the
    // page break.
    bool first = true;
    const qsizetype total = content.blocks.size();
    for (qsizetype i = 0; i < total; ++i) {
        if (progress && !progress(i, total))
            return {};
        const ReportBlock &block = content.blocks.at(i);
        QString html;
        switch (block.kind) {
        case ReportBlock::Kind::Chapter:
            html = QStringLiteral("<h1 class=\"%1\">%2</h1>\n")
                       .arg(first ? QStringLiteral("first") : QStringLiteral("chapter"), esc(block.text));
            first = false;
            break;
        case ReportBlock::Kind::Section:
            html = QStringLiteral("<h2>%1</h2>\n").arg(esc(block.text));
            break;
        case ReportBlock::Kind::Subsection:
            html = QStringLiteral("<h3>%1</h3>\n").arg(esc(block.text));
            break;
        case ReportBlock::Kind::Fields:
            html = fieldsHtml(block.fields);
            break;
        case ReportBlock::Kind::Table:
            html = tableHtml(block.table);
            break;
        case ReportBlock::Kind::Note:
            html = QStringLiteral("<p class=\"note\">%1</p>\n").arg(esc(block.text));
            break;
        case ReportBlock::Kind::Scheme:
            // The scheme block's text serves as the SVG's aria-label.
            html = QStringLiteral("<figure class=\"scheme\">\n%1\n</figure>\n").arg(schemes.render(block.scheme, block.text));
            break;
        }
        out += html.toUtf8();
    }
    out += "</body>\n</html>\n";
    return out;
}
