/*
 * Draws logic schemes into the PDF using ReportSchemeLayout. Layout sizes come from the page's
 * Small and SmallBold metrics, so all coordinates are in the writer's device units. The last
 * layout is cached by the root node's address, so height() followed by draw() on the same root
 * computes it only once. draw() scales the scheme to fit, makes room on the page, paints wires,
 * then pins, then boxes at the cursor, and advances by the same amount that height() reports.
 */
#include "report/reportpdfscheme.h"

#include <QPainter>

#include "report/reportcontent.h"
#include "report/reportpdfpage.h"
#include "report/reportschemelayout.h"

namespace {

using Style = ReportPdfPage::Style;

// Red matches the #c00 that the HTML writer uses for unconnected and unresolved parts.
const QColor Red(0xcc, 0x00, 0x00);

void drawBox(const ReportSchemeLayout::Box &box, const ReportSchemeLayout &layout, const ReportPdfPage &page)
{
    QPainter &painter = page.painter();
    const ReportSchemeNode &node = *box.node;
    const QRectF &r = box.rect;
    const bool open = node.kind == ReportSchemeNode::Kind::Unconnected;
    if (!open) {
        const bool strong = node.kind != ReportSchemeNode::Kind::Condition;
        // Condition boxes get a 0.7 pt pen and all other framed kinds get 1.2 pt. An unresolved
        // node's frame is red.
        painter.setPen(QPen(node.unresolved ? Red : QColor(Qt::black), page.pt(strong ? 1.2 : 0.7)));
        painter.setBrush(node.kind == ReportSchemeNode::Kind::Event ? QColor(0xee, 0xee, 0xee) : QColor(Qt::white));
        painter.drawRect(r);
    }
    QStringList lines{node.title};
    lines << node.lines;
    double top = node.kind == ReportSchemeNode::Kind::Gate ? r.center().y() - layout.lineHeight() / 2
                                                            : r.top() + (open ? layout.padding() / 2 : layout.padding());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Bold only for the title line of a framed box; the text of open nodes is red everywhere.
        const Style style = i == 0 && !open ? Style::SmallBold : Style::Small;
        const QFontMetricsF &metrics = page.metrics(style);
        painter.setFont(page.font(style));
        painter.setPen(open || (i > 0 && node.unresolved) ? Red : QColor(Qt::black));
        // Each line is vertically centred within the layout's line pitch using its own style's
        // metrics.
        const double baseline = top + (layout.lineHeight() - metrics.height()) / 2 + metrics.ascent();
        // Centred by hand, because drawText at a point is left-aligned: the x position is the box
        // centre minus half the text's advance.
        painter.drawText(QPointF(r.center().x() - metrics.horizontalAdvance(lines.at(i)) / 2, baseline), lines.at(i));
        top += layout.lineHeight();
    }
}

ReportSchemeLayout::Metrics metricsOf(const ReportPdfPage &page)
{
    const QFontMetricsF &regular = page.metrics(Style::Small);
    const QFontMetricsF &bold = page.metrics(Style::SmallBold);
    ReportSchemeLayout::Metrics metrics;
    // One layout unit is one point in device units.
    metrics.unit = page.pt(1);
    metrics.lineHeight = page.lineHeight(Style::Small);
    // The lambda holds references into the page's metrics list, which lives as long as the page.
    // Each text gets 2 pt of slack.
    metrics.textWidth = [&regular, &bold, pad = page.pt(2)](const QString &text, bool isBold) {
        return (isBold ? bold : regular).horizontalAdvance(text) + pad;
    };
    return metrics;
}

} // namespace

ReportPdfScheme::ReportPdfScheme(ReportPdfPage &page)
    : m_page(page)
{
}

const ReportSchemeLayout &ReportPdfScheme::layoutOf(const ReportSchemeNode &root)
{
    // The layout is rebuilt only when the root is a different object or no layout exists yet.
    if (m_root != &root || !m_layout) {
        m_layout.emplace(root, metricsOf(m_page));
        m_root = &root;
    }
    return *m_layout;
}

// Whole on the page: scaled down when wider or taller.
double ReportPdfScheme::scaleOf(QSizeF size) const
{
    // The smaller of the two fit ratios wins, capped at 1. For example, a scheme 2000 units wide
    // on a page 1000 wide, and short enough in height, is drawn at 0.5.
    return qMin(1.0, qMin(m_page.width() / size.width(), m_page.contentHeight() / size.height()));
}

double ReportPdfScheme::height(const ReportSchemeNode &root)
{
    const QSizeF size = layoutOf(root).size();
    return size.height() * scaleOf(size) + m_page.pt(6);
}

void ReportPdfScheme::draw(const ReportSchemeNode &root)
{
    ReportPdfPage &page = m_page;
    const ReportSchemeLayout &layout = layoutOf(root);
    const QSizeF size = layout.size();
    const double scale = scaleOf(size);
    // Asks for the scaled height alone; the 6 pt gap below is not reserved.
    page.ensure(size.height() * scale);

    QPainter &painter = page.painter();
    painter.save();
    // Translating before scaling puts the layout's origin at the left margin and at the cursor,
    // without scaling the cursor offset.
    painter.translate(0.0, page.y());
    painter.scale(scale, scale);
    painter.setBrush(Qt::NoBrush);
    for (const ReportSchemeLayout::Wire &wire : layout.wires()) {
        QPen pen(wire.connected ? QColor(Qt::black) : Red, page.pt(0.8));
        if (!wire.connected)
            pen.setStyle(Qt::DashLine);
        painter.setPen(pen);
        painter.drawPolyline(wire.line);
    }
    for (const ReportSchemeLayout::Pin &pin : layout.pins()) {
        painter.setPen(QPen(pin.connected ? QColor(Qt::black) : Red, page.pt(1.8), Qt::SolidLine, Qt::SquareCap));
        painter.drawLine(pin.line);
    }
    for (const ReportSchemeLayout::Box &box : layout.boxes())
        drawBox(box, layout, page);
    painter.restore();
    // Advances by the scaled height plus 6 pt, which is exactly the value height() returns.
    page.advance(size.height() * scale + page.pt(6));
}
