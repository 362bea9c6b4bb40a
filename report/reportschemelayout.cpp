/*
 * Lays out a scheme tree in two passes. measure() sizes every node bottom-up and caches its Extent
 * under the node's address. place() then walks the tree from the root, puts each node's inputs in
 * a column to its left, and records boxes, pins and wires. Finally, the constructor shifts
 * everything so the drawing starts one pin length in from the origin, and sizes it to match.
 * Because extents are keyed by address, the tree must stay unchanged between the two passes.
 */
#include "report/reportschemelayout.h"

#include "report/reportcontent.h"

ReportSchemeLayout::ReportSchemeLayout(const ReportSchemeNode &root, const Metrics &metrics)
    : m_metrics(metrics)
    , m_pad(4.0 * metrics.unit)
    , m_columnGap(36.0 * metrics.unit)
    , m_rowGap(8.0 * metrics.unit)
    , m_pinLength(8.0 * metrics.unit)
{
    measure(root);
    place(root, QPointF(0.0, 0.0));
    QRectF bounds;
    for (const Box &box : std::as_const(m_boxes))
        bounds |= box.rect;
    for (const Pin &pin : std::as_const(m_pins))
        bounds |= QRectF(pin.line.p1(), pin.line.p2()).normalized();
    const double margin = m_pinLength;
    // The bounds' top-left is moved to (margin, margin). Example: bounds left -60, top -10 and
    // margin 8 give a shift of (68, 18).
    moveBy(QPointF(margin - bounds.left(), margin - bounds.top()));
    m_size = QSizeF(bounds.width() + 2 * margin, bounds.height() + 2 * margin);
}

ReportSchemeLayout::Extent ReportSchemeLayout::measure(const ReportSchemeNode &node)
{
    const double u = m_metrics.unit;
    const double lh = m_metrics.lineHeight;
    // The title is measured bold except on Unconnected labels; body lines are always measured
    // plain.
    double textWidth = m_metrics.textWidth(node.title, node.kind != ReportSchemeNode::Kind::Unconnected);
    for (const QString &line : node.lines)
        textWidth = qMax(textWidth, m_metrics.textWidth(line, false));
    const qsizetype inputs = qsizetype(node.inputs.size());

    Extent e;
    switch (node.kind) {
    case ReportSchemeNode::Kind::Gate:
        // A gate is 18 units tall per input plus 6, and never less than one line plus padding.
        // Example: 3 inputs at unit 1 give 60 high and at least 36 wide.
        e.box = QSizeF(qMax(textWidth + 2 * m_pad, 36.0 * u), qMax(lh + 2 * m_pad, (18.0 * inputs + 6.0) * u));
        break;
    case ReportSchemeNode::Kind::Unconnected:
        e.box = QSizeF(textWidth + 2 * m_pad, lh + m_pad);
        break;
    default:
        e.box = QSizeF(qMax(textWidth + 2 * m_pad, 50.0 * u), (1 + node.lines.size()) * lh + 2 * m_pad);
        break;
    }
    for (qsizetype i = 0; i < inputs; ++i)
        e.inputs += measure(node.inputs.at(size_t(i))).slot() + (i ? m_rowGap : 0.0);
    m_extents.insert(&node, e);
    return e;
}

void ReportSchemeLayout::place(const ReportSchemeNode &node, QPointF topLeft)
{
    const Extent e = m_extents.value(&node);
    const QRectF rect(topLeft, e.box);
    m_boxes << Box{rect, &node};
    // Events and open-input labels get no output pin.
    if (node.kind != ReportSchemeNode::Kind::Event && node.kind != ReportSchemeNode::Kind::Unconnected) {
        const QPointF out(rect.right(), rect.center().y());
        m_pins << Pin{QLineF(out, out + QPointF(m_pinLength, 0.0)), true};
    }

    const size_t n = node.inputs.size();
    double offset = 0.0;
    for (size_t i = 0; i < n; ++i) {
        const ReportSchemeNode &child = node.inputs.at(i);
        const Extent ce = m_extents.value(&child);
        // Input pins are evenly spaced over the box height. With n = 3 they sit at 1/4, 2/4 and
        // 3/4 of it.
        const double pinY = rect.top() + rect.height() * double(i + 1) / double(n + 1);
        const bool connected = child.kind != ReportSchemeNode::Kind::Unconnected;
        const QPointF pinEnd(rect.left() - m_pinLength, pinY);
        m_pins << Pin{QLineF(QPointF(rect.left(), pinY), pinEnd), connected};

        // The whole input column is centred on the box, and each child is centred within its own
        // slot. offset steps past earlier slots plus a row gap.
        const double top = rect.top() + (rect.height() - e.inputs) / 2 + offset;
        const QPointF childTopLeft(rect.left() - m_columnGap - ce.box.width(),
                                   top + (ce.slot() - ce.box.height()) / 2);
        // An open input leads to its "not connected" label like any element.
        const QPointF from(rect.left() - m_columnGap + (connected ? m_pinLength : 0.0),
                           childTopLeft.y() + ce.box.height() / 2);
        // Each wire bends halfway across the gap between the child's output pin end and this
        // node's input pin end.
        const double bendX = (rect.left() - m_columnGap + m_pinLength + pinEnd.x()) / 2;
        m_wires << Wire{QPolygonF({from, QPointF(bendX, from.y()), QPointF(bendX, pinY), pinEnd}), connected};
        place(child, childTopLeft);
        offset += ce.slot() + m_rowGap;
    }
}

void ReportSchemeLayout::moveBy(QPointF delta)
{
    for (Box &box : m_boxes)
        box.rect.translate(delta);
    for (Pin &pin : m_pins)
        pin.line.translate(delta);
    for (Wire &wire : m_wires)
        wire.line.translate(delta);
}
