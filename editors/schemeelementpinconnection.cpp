/*
 * Draws the wire from an output pin to the input it feeds as a three-segment path. While the
 * connection exists, both pins point back to it. The path is computed once when the connection is
 * built; after that it only changes when updatePath is called again, as SchemeLayout does once
 * every element is placed.
 */
#include "editors/schemeelementpinconnection.h"

#include <QGraphicsScene>
#include <QPainterPathStroker>
#include <QPen>

#include "editors/schemeelementinput.h"
#include "editors/schemeelementoutput.h"

namespace {
// Below the pins, above the widgets.
constexpr qreal ConnectionZ = 1e7 - 1;
// The vertical part runs this far before the input's outer end.
constexpr qreal Bend = 10;
} // namespace

SchemeElementPinConnection::SchemeElementPinConnection(SchemeElementInput *input, SchemeElementOutput *output)
    : m_input(input)
    , m_output(output)
{
    setZValue(ConnectionZ);
    setPen(QPen(Qt::black, 1));
    // Both pins learn of the connection before it draws, so connection() on either pin already
    // answers this item.
    m_input->setConnection(this);
    m_output->setConnection(this);
    // The connection joins the input pin's scene, and only if that pin is already in one.
    if (QGraphicsScene *scene = m_input->scene())
        scene->addItem(this);
    updatePath();
}

SchemeElementPinConnection::~SchemeElementPinConnection()
{
    // Clearing both back-pointers keeps the pins from pointing at a deleted connection.
    m_input->setConnection(nullptr);
    m_output->setConnection(nullptr);
}

void SchemeElementPinConnection::updatePath()
{
    const QPointF from = m_output->outerEnd();
    const QPointF to = m_input->outerEnd();
    QPainterPath path(from);
    // For example, with the output end at (0, 5) and the input end at (100, 40), the path runs (0,
    // 5) → (90, 5) → (90, 40) → (100, 40).
    path.lineTo(to.x() - Bend, from.y());
    path.lineTo(to.x() - Bend, to.y());
    path.lineTo(to);
    setPath(path);
}

QPainterPath SchemeElementPinConnection::shape() const
{
    QPainterPathStroker stroker;
    // A pen of width 0 still gets a stroke 1 wide, so the line can be hit.
    stroker.setWidth(qMax<qreal>(pen().widthF(), 1));
    return stroker.createStroke(path());
}
