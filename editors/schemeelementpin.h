#pragma once

#include <QGraphicsLineItem>

class SchemeElement;
class SchemeElementPinConnection;

// A pin of a scheme element: a short horizontal stroke on the element's
// left edge (an input) or right edge (an output) where connections attach.
// Its hit area is wider than the stroke, so that it is easy to click.
class SchemeElementPin : public QGraphicsLineItem
{
public:
    enum Direction { Input, Output };
    // Pins are distinguished from other scene items by their item type.
    enum { Type = UserType + 1 };
    static constexpr qreal Length = 10;

    ~SchemeElementPin() override;

    int type() const override { return Type; }
    SchemeElement *element() const { return m_element; }
    Direction direction() const { return m_direction; }
    bool isInput() const { return m_direction == Input; }
    SchemeElementPinConnection *connection() const { return m_connection; }
    // The element at the other end of the connection, or null.
    SchemeElement *connectedElement() const;

    // Places the pin with its inner end on the element's edge at `edge`.
    void place(const QPointF &edge);
    // The end away from the element, where a connection is drawn to.
    QPointF outerEnd() const;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;

protected:
    SchemeElementPin(SchemeElement *element, Direction direction);

private:
    friend class SchemeElementPinConnection;
    void setConnection(SchemeElementPinConnection *connection);
    void updatePen();
    QRectF hitRect() const;

    SchemeElement *m_element;
    Direction m_direction;
    SchemeElementPinConnection *m_connection = nullptr;
};
