#pragma once

#include <QHash>
#include <QLineF>
#include <QList>
#include <QPolygonF>
#include <QRectF>

#include <functional>

struct ReportSchemeNode;

// Where the boxes, pins and wires of a logic-scheme diagram go, as the
// Events tab lays a scheme out: the event at the right, each element's
// inputs fanned out to its left, top to bottom, a subtree taller than its
// element widening the gap between its siblings so that nothing overlaps.
// Both renderers draw from it, each with its own text measure.
class ReportSchemeLayout
{
public:
    struct Metrics
    {
        // Layout units per typographic point.
        double unit = 1.0;
        double lineHeight = 11.0;
        std::function<double(const QString &text, bool bold)> textWidth;
    };

    struct Box
    {
        QRectF rect;
        const ReportSchemeNode *node = nullptr;
    };

    struct Pin
    {
        QLineF line;
        bool connected = true;
    };

    struct Wire
    {
        QPolygonF line;
        // False for the lead to an open input's label.
        bool connected = true;
    };

    // `root` must outlive the layout.
    ReportSchemeLayout(const ReportSchemeNode &root, const Metrics &metrics);

    QSizeF size() const { return m_size; }
    const QList<Box> &boxes() const { return m_boxes; }
    const QList<Pin> &pins() const { return m_pins; }
    const QList<Wire> &wires() const { return m_wires; }
    // The inner margin of a box, between its border and its text.
    double padding() const { return m_pad; }
    double lineHeight() const { return m_metrics.lineHeight; }

private:
    struct Extent
    {
        QSizeF box;
        // Height of the column of inputs with their subtrees.
        double inputs = 0.0;
        double slot() const { return qMax(box.height(), inputs); }
    };

    Extent measure(const ReportSchemeNode &node);
    void place(const ReportSchemeNode &node, QPointF topLeft);
    void moveBy(QPointF delta);

    Metrics m_metrics;
    double m_pad;
    double m_columnGap;
    double m_rowGap;
    double m_pinLength;
    QHash<const ReportSchemeNode *, Extent> m_extents;
    QList<Box> m_boxes;
    QList<Pin> m_pins;
    QList<Wire> m_wires;
    QSizeF m_size;
};
