#pragma once

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QString>

#include <array>

class QPainter;
class QPdfWriter;

// The page machinery of the PDF: the fonts at the writer's resolution, the
// cursor down the page, page breaks, and the foot line of every page
// (running head and page number). Lengths are in the writer's device units;
// pt() converts typographic points.
class ReportPdfPage
{
    Q_DECLARE_TR_FUNCTIONS(ZvReport)
public:
    enum class Style { Body, Bold, Italic, Small, SmallBold, Title, Chapter, Section, Subsection, Count };

    // The painter is active on the writer; its first page is this page.
    ReportPdfPage(QPdfWriter &writer, QPainter &painter, const QString &runningHead);

    QPainter &painter() const { return m_painter; }
    double pt(double points) const { return points * m_dpi / 72.0; }
    const QFont &font(Style style) const { return m_fonts[size_t(style)]; }
    const QFontMetricsF &metrics(Style style) const { return m_metrics.at(qsizetype(style)); }
    // Line pitch of a style: its height with a little air.
    double lineHeight(Style style) const { return m_metrics.at(qsizetype(style)).height() * 1.15; }

    double width() const { return m_width; }
    double y() const { return m_y; }
    void advance(double dy) { m_y += dy; }
    // The height between the top and the foot of a page.
    double contentHeight() const { return m_bottom - m_top; }
    bool atPageTop() const { return m_y <= m_top; }
    int pageCount() const { return m_pages; }

    // A new page unless `height` fits below the cursor or the page is still
    // empty (what does not fit on an empty page is drawn there anyway).
    void ensure(double height);
    void newPage();

    // Draws `lines` from the cursor's row `top`, left aligned at `x`.
    void drawLines(const QStringList &lines, Style style, double x, double top) const;

private:
    void drawFoot();

    QPdfWriter &m_writer;
    QPainter &m_painter;
    QString m_runningHead;
    double m_dpi;
    double m_width;
    double m_top = 0.0;
    double m_bottom;
    double m_y = 0.0;
    int m_pages = 1;
    std::array<QFont, size_t(Style::Count)> m_fonts;
    // Made once: a report measures hundreds of thousands of texts.
    QList<QFontMetricsF> m_metrics;
};
