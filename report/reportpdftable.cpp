#include "report/reportpdftable.h"

#include <QPainter>

#include <numeric>

#include "report/reportpdfpage.h"
#include "report/reportpdftext.h"

namespace {

using Style = ReportPdfPage::Style;

QList<double> columnWidths(const ReportTable &table, const ReportPdfPage &page, double padding)
{
    const QFontMetricsF &body = page.metrics(Style::Small);
    const QFontMetricsF &head = page.metrics(Style::SmallBold);
    const qsizetype n = table.header.size();
    QList<double> natural(n, 0.0), minimum(n, 0.0);
    for (qsizetype c = 0; c < n; ++c) {
        natural[c] = head.horizontalAdvance(table.header.at(c));
        minimum[c] = ReportPdfText::widestWord(table.header.at(c), head);
        for (const QStringList &row : table.rows) {
            const QString cell = row.value(c);
            natural[c] = qMax(natural[c], body.horizontalAdvance(cell));
            minimum[c] = qMax(minimum[c], ReportPdfText::widestWord(cell, body));
        }
        natural[c] += 2 * padding + 1;
        minimum[c] += 2 * padding + 1;
    }
    const double available = page.width();
    const double naturalSum = std::accumulate(natural.cbegin(), natural.cend(), 0.0);
    if (naturalSum <= available)
        return natural;
    const double minimumSum = std::accumulate(minimum.cbegin(), minimum.cend(), 0.0);
    QList<double> widths = minimum;
    if (minimumSum >= available) {
        // Even the words do not fit: the widest columns give way until they
        // do, so that short columns ("No.") stay whole.
        QList<double> sorted = minimum;
        std::sort(sorted.begin(), sorted.end());
        double cap = 0.0, below = 0.0;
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
    for (qsizetype c = 0; c < n; ++c)
        widths[c] += spare * (natural[c] - minimum[c]) / wanted;
    return widths;
}

struct Row
{
    QList<QStringList> cells;
    double height = 0.0;
};

Row layoutRow(const QStringList &texts, const QList<double> &widths, const ReportPdfPage &page, Style style,
              double padding, double vpadding)
{
    const QFontMetricsF &metrics = page.metrics(style);
    Row row;
    qsizetype lines = 1;
    for (qsizetype c = 0; c < widths.size(); ++c) {
        row.cells << ReportPdfText::wrap(texts.value(c), metrics, widths.at(c) - 2 * padding);
        lines = qMax(lines, row.cells.constLast().size());
    }
    row.height = lines * page.lineHeight(style) + 2 * vpadding;
    return row;
}

void drawRow(const Row &row, const QList<double> &widths, ReportPdfPage &page, Style style, double padding,
             double vpadding, bool header)
{
    QPainter &painter = page.painter();
    double x = 0.0;
    painter.save();
    painter.setPen(QPen(QColor(0x99, 0x99, 0x99), page.pt(0.5)));
    for (qsizetype c = 0; c < widths.size(); ++c) {
        const QRectF cell(x, page.y(), widths.at(c), row.height);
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
    const QList<double> widths = columnWidths(table, page, padding);
    const Row header = layoutRow(table.header, widths, page, Style::SmallBold, padding, vpadding);
    bool headerShown = false;
    for (qsizetype r = 0; r < table.rows.size(); ++r) {
        const Row row = layoutRow(table.rows.at(r), widths, page, Style::Small, padding, vpadding);
        page.ensure((headerShown ? 0.0 : header.height) + row.height);
        if (!headerShown || page.atPageTop()) {
            drawRow(header, widths, page, Style::SmallBold, padding, vpadding, true);
            headerShown = true;
        }
        drawRow(row, widths, page, Style::Small, padding, vpadding, false);
    }
    page.advance(page.pt(8));
}
