/*
 * Keeps the state of the PDF being painted: one font and one metrics object per Style, the
 * vertical cursor, the page count, and the bottom limit that reserves room for the foot line. The
 * constructor draws the first page's foot, and newPage draws a foot on each later page. Callers
 * ask ensure() for room, draw at y(), then advance().
 */
#include "report/reportpdfpage.h"

#include <QPainter>
#include <QPdfWriter>

namespace {

QFont makeFont(double points, bool bold, bool italic)
{
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

} // namespace

ReportPdfPage::ReportPdfPage(QPdfWriter &writer, QPainter &painter, const QString &runningHead)
    : m_writer(writer)
    , m_painter(painter)
    , m_runningHead(runningHead)
    , m_dpi(writer.resolution())
    , m_width(writer.width())
{
    // Every Style except Count appears once. m_metrics is then filled by walking m_fonts in index
    // order, so metrics(style) lines up with font(style).
    const struct
    {
        Style style;
        double points;
        bool bold;
        bool italic;
    } fonts[] = {
        {Style::Body, 9.5, false, false},   {Style::Bold, 9.5, true, false},      {Style::Italic, 9.5, false, true},
        {Style::Small, 8, false, false},    {Style::SmallBold, 8, true, false},   {Style::Title, 22, true, false},
        {Style::Chapter, 15, true, false},  {Style::Section, 12, true, false},    {Style::Subsection, 10, true, false},
    };
    for (const auto &f : fonts)
        m_fonts[size_t(f.style)] = makeFont(f.points, f.bold, f.italic);
    for (const QFont &font : m_fonts)
        m_metrics << QFontMetricsF(font, &writer);
    // The foot line: a rule and one line of small text.
    m_bottom = writer.height() - 2.2 * lineHeight(Style::Small);
    drawFoot();
}

void ReportPdfPage::ensure(double height)
{
    // The atPageTop test stops an endless run of page breaks for content taller than a whole page.
    if (m_y + height > m_bottom && !atPageTop())
        newPage();
}

void ReportPdfPage::newPage()
{
    m_writer.newPage();
    // The count goes up before drawFoot, so each foot shows the number of its own page.
    ++m_pages;
    m_y = m_top;
    drawFoot();
}

void ReportPdfPage::drawLines(const QStringList &lines, Style style, double x, double top) const
{
    m_painter.setFont(font(style));
    const double pitch = lineHeight(style);
    const QFontMetricsF &fm = metrics(style);
    // lineHeight is the font height × 1.15, and the extra 0.15 height is split evenly above and
    // below the text.
    const double ascent = fm.ascent() + (pitch - fm.height()) / 2;
    for (qsizetype i = 0; i < lines.size(); ++i)
        m_painter.drawText(QPointF(x, top + i * pitch + ascent), lines.at(i));
}

void ReportPdfPage::drawFoot()
{
    const QFontMetricsF small = metrics(Style::Small);
    // The rule sits 0.6 Small lines below m_bottom, and the foot text baseline sits 2 pt below the
    // rule.
    const double rule = m_bottom + 0.6 * lineHeight(Style::Small);
    m_painter.save();
    m_painter.setPen(QPen(Qt::gray, pt(0.5)));
    m_painter.drawLine(QPointF(0, rule), QPointF(m_width, rule));
    m_painter.setPen(Qt::black);
    m_painter.setFont(font(Style::Small));
    const double baseline = rule + pt(2) + small.ascent();
    const QString page = tr("Page %1").arg(m_pages);
    const double pageWidth = small.horizontalAdvance(page);
    // The running head is shortened in the middle so that it leaves room for the page number plus
    // a 12 pt gap.
    m_painter.drawText(QPointF(0, baseline), small.elidedText(m_runningHead, Qt::ElideMiddle, m_width - pageWidth - pt(12)));
    m_painter.drawText(QPointF(m_width - pageWidth, baseline), page);
    m_painter.restore();
}
