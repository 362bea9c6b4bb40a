#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRectF>

#include "xwmeas/zvlogicelementconfig.h"

class LogicalSchemeView;
class QGraphicsProxyWidget;
class QGraphicsScene;
class QWidget;
class SchemeElementInput;
class SchemeElementOutput;
class SchemeElementPlugin;

// An element drawn in the scheme editor: its widget embedded in the scene,
// the model element it shows (none for the event at the root), its input
// pins from top to bottom and its output pins. Deleting it removes all of
// that from the scene, connections included.
class SchemeElement : public QObject
{
    Q_OBJECT
public:
    ~SchemeElement() override;

    // Of the embedded widget.
    virtual qreal height() const;
    virtual qreal width() const;
    virtual const SchemeElementPlugin *plugin() const = 0;
    // Runs once, right after the person connected or inserted the element.
    // False asks to withdraw the element again (its set-up was cancelled).
    virtual bool afterConnect() { return true; }
    // Enter on the element: starts its own editing; false when it has none.
    virtual bool activate() { return false; }
    // Tab on the element: moves the keyboard focus to the first field of its
    // box; false when the box has none.
    virtual bool focusFields() { return false; }

    QGraphicsScene *scene() const { return m_scene; }
    QGraphicsProxyWidget *proxy() const { return m_proxy; }
    QWidget *widget() const;
    XwMeas::ZvLogicElementConfig *modelElement() const { return m_model; }
    // The editor the element is drawn in.
    LogicalSchemeView *schemeView() const;

    const QList<SchemeElementInput *> &inputs() const { return m_inputs; }
    const QList<SchemeElementOutput *> &outputs() const { return m_outputs; }
    SchemeElementOutput *output() const { return m_outputs.value(0); }
    int inputIndex(const SchemeElementInput *input) const;
    // The element feeding input k, or null.
    SchemeElement *inputElement(int k) const;
    // The element whose input this one feeds (`input` gets that input's
    // index), or null.
    SchemeElement *parentElement(int *input = nullptr) const;

    // Moves the widget's top left corner to `pos`, stacks it by its height
    // in the scheme and puts the pins on its edges.
    void place(const QPointF &pos);
    QRectF sceneRect() const;

    // Room the inputs' subtrees take up, as the last layout found it.
    qreal inputsExtent() const { return m_inputsExtent; }
    void setInputsExtent(qreal extent) { m_inputsExtent = extent; }

Q_SIGNALS:
    // The model element (or, at the root, the event) changed.
    void configChanged();

public Q_SLOTS:
    // Shows the model's current state.
    virtual void uiUpdate() { }

protected:
    // Embeds `widget` (sized to its size hint unless it has a size) in `scene`.
    SchemeElement(QGraphicsScene *scene, XwMeas::ZvLogicElementConfig *model, QWidget *widget, int inputCount,
                  int outputCount);

private:
    QGraphicsScene *m_scene;
    QPointer<XwMeas::ZvLogicElementConfig> m_model;
    QGraphicsProxyWidget *m_proxy;
    QList<SchemeElementInput *> m_inputs;
    QList<SchemeElementOutput *> m_outputs;
    qreal m_inputsExtent = 0;
};
