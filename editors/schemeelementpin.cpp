#include "editors/schemeelementpin.h"

#include <QCursor>
#include <QPen>

#include "editors/schemeelementinput.h"
#include "editors/schemeelementoutput.h"
#include "editors/schemeelementpinconnection.h"

namespace {
// The hit area reaches this far beyond the stroke and is this high.
constexpr qreal HitMargin = 5;
constexpr qreal HitHeight = 20;
// Above the elements' widgets, whose stacking follows their position.
constexpr qreal PinZ = 1e7;
} // namespace

SchemeElementPin::SchemeElementPin(SchemeElement *element, Direction direction)
    : m_element(element)
    , m_direction(direction)
{
    setZValue(PinZ);
    if (isInput())
        setCursor(Qt::PointingHandCursor);
    updatePen();
}

SchemeElementPin::~SchemeElementPin()
{
    // The connection lets go of both its pins; this one is going away.
    delete m_connection;
}

SchemeElement *SchemeElementPin::connectedElement() const
{
    if (!m_connection)
        return nullptr;
    const SchemeElementPin *other = isInput() ? static_cast<const SchemeElementPin *>(m_connection->output())
                                              : static_cast<const SchemeElementPin *>(m_connection->input());
    return other ? other->element() : nullptr;
}

void SchemeElementPin::place(const QPointF &edge)
{
    const qreal outer = isInput() ? edge.x() - Length : edge.x() + Length;
    setLine(QLineF(edge, QPointF(outer, edge.y())));
}

QPointF SchemeElementPin::outerEnd() const
{
    return line().p2();
}

QRectF SchemeElementPin::hitRect() const
{
    const QLineF l = line();
    const qreal width = Length + HitMargin;
    // An input's area starts beyond its outer end, an output's at its start.
    const qreal left = isInput() ? l.p2().x() - HitMargin : l.p1().x();
    return QRectF(left, l.p1().y() - HitHeight / 2, width, HitHeight);
}

QRectF SchemeElementPin::boundingRect() const
{
    return QGraphicsLineItem::boundingRect().united(hitRect());
}

QPainterPath SchemeElementPin::shape() const
{
    QPainterPath path;
    path.addRect(hitRect());
    return path;
}

void SchemeElementPin::setConnection(SchemeElementPinConnection *connection)
{
    m_connection = connection;
    updatePen();
}

void SchemeElementPin::updatePen()
{
    // An empty input is red: there the scheme is still open.
    const QColor color = isInput() && !m_connection ? Qt::red : Qt::black;
    setPen(QPen(color, 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
}
