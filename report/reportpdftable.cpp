/*
 * Draws a ReportTable into the PDF across as many pages as it needs. The header and cell texts are
 * measured once, and column widths are chosen from their natural widths, shrinking toward each
 * column's widest word when the page is too narrow. Each row is laid out just before drawing,
 * wrapping only the cells that need it. The header is drawn before the first row and again at the
 * top of every page the table breaks onto.
 */
#include "report/reportpdftable.h"

#include <QPainter>

#include <algorithm>
#include <numeric>

#include "report/reportpdfpage.h"
#include "report/reportpdftext.h"

namespace {

using Style = ReportPdfPage::Style;

// The single-line width of every header and cell, measured once: most
// cells fit their column and are then drawn without measuring again.
struct Advances
{
    QList<double> header;
    QList<QList<double>> rows;
};

Advances measureAll(const ReportTable &table, const ReportPdfPage &page)
{
    const QFontMetricsF &body = page.metrics(Style::Small);
    const QFontMetricsF &head = page.metrics(Style::SmallBold);
    Advances advances;
    for (const QString &text : table.header)
        advances.header << head.horizontalAdvance(text);
    for (const QStringList &row : table.rows) {
        QList<double> cells;
        // Cells are measured up to the header's count. A missing cell counts as empty text, and
        // cells beyond the header are ignored.
        for (qsizetype c = 0; c < table.header.size(); ++c)
            cells << body.horizontalAdvance(row.value(c));
        advances.rows << cells;
    }
    return advances;
}

QList<double> columnWidths(const ReportTable &table, const Advances &advances, const ReportPdfPage &page,
                           double padding)
{
    const qsizetype n = table.header.size();
    QList<double> natural = advances.header;
    for (const QList<double> &row : advances.rows) {
        for (qsizetype c = 0; c < n; ++c)
            natural[c] = qMax(natural[c], row.at(c));
    }
    for (double &w : natural)
        w += 2 * padding + 1;
    const double available = page.width();
    const double naturalSum = std::accumulate(natural.cbegin(), natural.cend(), 0.0);
    if (naturalSum <= available)
        return natural;
    // Too wide: no column narrower than its longest word, if that can be.
    const QFontMetricsF &body = page.metrics(Style::Small);
    const QFontMetricsF &head = page.metrics(Style::SmallBold);
    QList<double> minimum(n, 0.0);
    for (qsizetype c = 0; c < n; ++c) {
        minimum[c] = ReportPdfText::widestWord(table.header.at(c), head);
        for (const QStringList &row : table.rows)
            minimum[c] = qMax(minimum[c], ReportPdfText::widestWord(row.value(c), body));
        minimum[c] += 2 * padding + 1;
    }
    const double minimumSum = std::accumulate(minimum.cbegin(), minimum.cend(), 0.0);
    QList<double> widths = minimum;
    // This step is reached only when the natural widths sum to more than the page width.
    if (minimumSum >= available) {
        // Even the words do not fit: the widest columns give way until they
        // do, so that short columns ("No.") stay whole.
        QList<double> sorted = minimum;
        std::sort(sorted.begin(), sorted.end());
        double cap = 0.0, below = 0.0;
        // Finds a cap so that columns narrower than it stay whole and wider ones are cut to it.
        // Example: page 100, sorted minimums 10, 30, 80. The first cap is 100/3 = 33.3, above 10.
        // The next is 90/2 = 45, above 30. The last is 60/1 = 60, which is not above 80, so the
        // loop stops with a cap of 60 and the widths 10, 30, 60 sum to 100.
        for (qsizetype i = 0; i < sorted.size(); ++i) {
            const qsizetype rest = sorted.size() - i;
            cap = (available - below) / rest;
            if (cap <= sorted.at(i))
                break;
            below += sorted.at(i);
        }
        for (double &w : widths)
            w = qMin(w, cap);
        return widths;
    }
    const double spare = available - minimumSum;
    const double wanted = naturalSum - minimumSum;
    // Spare room goes to each column in proportion to how much it wants above its minimum.
    // Example: page 300, minimums 50 and 100, natural widths 100 and 300. The spare is 150 and the
    // wanted total is 250, giving widths of 80 and 220. wanted is positive here because the
    // natural sum exceeds the page width, which exceeds the minimum sum.
    for (qsizetype c = 0; c < n; ++c)
        widths[c] += spare * (natural[c] - minimum[c]) / wanted;
    return widths;
}

struct Row
{
    QList<QStringList> cells;
    double height = 0.0;
};

Row layoutRow(const QStringList &texts, const QList<double> &advances, const QList<double> &widths,
              const ReportPdfPage &page, Style style, double padding, double vpadding)
{
    const QFontMetricsF &metrics = page.metrics(style);
    Row row;
    qsizetype lines = 1;
    for (qsizetype c = 0; c < widths.size(); ++c) {
        const QString text = texts.value(c);
        const double width = widths.at(c) - 2 * padding;
        // Fast path: a cell whose single-line advance fits the inner width and has no line break
        // is kept as one line without measuring it again.
        if (advances.at(c) <= width && !text.contains(QLatin1Char('\n')))
            row.cells << QStringList{text};
        else
            row.cells << ReportPdfText::wrap(text, metrics, width);
        lines = qMax(lines, row.cells.constLast().size());
    }
    // The row is as tall as its cell with the most lines.
    row.height = lines * page.lineHeight(style) + 2 * vpadding;
    return row;
}

void drawRow(const Row &row, const QList<double> &widths, ReportPdfPage &page, Style style, double padding,
             double vpadding, bool header)
{
    QPainter &painter = page.painter();
    double x = 0.0;
    // The borders and header shading are drawn with a grey pen inside save/restore, so the text
    // drawn afterwards uses the style's own pen.
    painter.save();
    painter.setPen(QPen(QColor(0x99, 0x99, 0x99), page.pt(0.5)));
    for (qsizetype c = 0; c < widths.size(); ++c) {
        const QRectF cell(x, page.y(), widths.at(c), row.height);
        // The fill comes before the stroke so that it does not cover the border.
        if (header)
            painter.fillRect(cell, QColor(0xe6, 0xe6, 0xe6));
        painter.drawRect(cell);
        x += widths.at(c);
    }
    painter.restore();
    x = 0.0;
    for (qsizetype c = 0; c < widths.size(); ++c) {
        page.drawLines(row.cells.at(c), style, x + padding, page.y() + vpadding);
        x += widths.at(c);
    }
    page.advance(row.height);
}

} // namespace

void ReportPdfTable::draw(const ReportTable &table, ReportPdfPage &page)
{
    const double padding = page.pt(2.5);
    const double vpadding = page.pt(1.5);
    const Advances advances = measureAll(table, page);
    const QList<double> widths = columnWidths(table, advances, page, padding);
    const Row header = layoutRow(table.header, advances.header, widths, page, Style::SmallBold, padding, vpadding);
    bool headerShown = false;
    for (qsizetype r = 0; r < table.rows.size(); ++r) {
        const Row row = layoutRow(table.rows.at(r), advances.rows.at(r), widths, page, Style::Small, padding, vpadding);
        // Reserves room for the header together with the first row, so that a header is never left
        // alone at the bottom of a page.
        page.ensure((headerShown ? 0.0 : header.height) + row.height);
        // After ensure() breaks to a new page, the cursor is at the page top, so the header is
        // repeated there.
        if (!headerShown || page.atPageTop()) {
            drawRow(header, widths, page, Style::SmallBold, padding, vpadding, true);
            headerShown = true;
        }
        drawRow(row, widths, page, Style::Small, padding, vpadding, false);
    }
    // Leaves an 8 pt gap below the table.
    page.advance(page.pt(8));
}
