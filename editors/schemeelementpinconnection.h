#pragma once

#include <QGraphicsPathItem>

class SchemeElementInput;
class SchemeElementOutput;

// The line from an output to the input it feeds. Both pins know it while it
// lives; it lives in the scene of its pins.
class SchemeElementPinConnection : public QGraphicsPathItem
{
public:
    SchemeElementPinConnection(SchemeElementInput *input, SchemeElementOutput *output);
    ~SchemeElementPinConnection() override;

    SchemeElementInput *input() const { return m_input; }
    SchemeElementOutput *output() const { return m_output; }

    // Redraws the line between the pins where they are now.
    void updatePath();

    // Only the stroke: the corner of the line must not hide the pins it passes.
    QPainterPath shape() const override;

private:
    SchemeElementInput *m_input;
    SchemeElementOutput *m_output;
};
