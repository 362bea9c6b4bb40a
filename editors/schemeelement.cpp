/*
 * Embeds an element's widget in the scheme scene through a proxy and adds its input and output
 * pins as separate scene items. The element is a QObject child of the scene's parent and forwards
 * its model's configChanged. It finds its neighbours through the pins' connections: inputs lead to
 * the elements feeding it, and the first output leads to its parent. place() sets the widget's
 * position, stacking order and pin positions together, and the destructor removes pins and proxy.
 */
#include "editors/schemeelement.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QWidget>

#include <algorithm>

#include "editors/logicalschemeview.h"
#include "editors/schemeelementinput.h"
#include "editors/schemeelementoutput.h"
#include "xwmeas/zvlogicelementconfig.h"

SchemeElement::SchemeElement(QGraphicsScene *scene, XwMeas::ZvLogicElementConfig *model, QWidget *widget,
                             int inputCount, int outputCount)
    : QObject(scene->parent())
    , m_scene(scene)
    , m_model(model)
{
    // Polishing applies the style first, so sizeHint takes it into account.
    widget->ensurePolished();
    // A widget already given a size keeps it; any other widget gets its size hint.
    if (!widget->testAttribute(Qt::WA_Resized))
        widget->resize(widget->sizeHint());
    m_proxy = scene->addWidget(widget);
    // A box with fields takes the keyboard focus (then given to its first field).
    const QList<QWidget *> children = widget->findChildren<QWidget *>();
    // findChildren searches all descendants, so a field nested inside a frame also counts.
    if (std::any_of(children.cbegin(), children.cend(), [](const QWidget *w) { return w->focusPolicy() & Qt::TabFocus; }))
        m_proxy->setFocusPolicy(Qt::StrongFocus);
    for (int i = 0; i < inputCount; ++i) {
        auto *pin = new SchemeElementInput(this);
        scene->addItem(pin);
        m_inputs.append(pin);
    }
    for (int i = 0; i < outputCount; ++i) {
        auto *pin = new SchemeElementOutput(this);
        scene->addItem(pin);
        m_outputs.append(pin);
    }
    // The root event element has no model, so nothing is forwarded for it.
    if (model)
        connect(model, &XwMeas::DeviceConfigItem::configChanged, this, &SchemeElement::configChanged);
}

SchemeElement::~SchemeElement()
{
    // Pins take their connections along.
    qDeleteAll(m_inputs);
    qDeleteAll(m_outputs);
    // The proxy deletes its embedded widget along with itself.
    delete m_proxy;
}

qreal SchemeElement::height() const
{
    return m_proxy->size().height();
}

qreal SchemeElement::width() const
{
    return m_proxy->size().width();
}

QWidget *SchemeElement::widget() const
{
    return m_proxy->widget();
}

LogicalSchemeView *SchemeElement::schemeView() const
{
    return qobject_cast<LogicalSchemeView *>(m_scene->parent());
}

int SchemeElement::inputIndex(const SchemeElementInput *input) const
{
    return int(m_inputs.indexOf(const_cast<SchemeElementInput *>(input)));
}

SchemeElement *SchemeElement::inputElement(int k) const
{
    const SchemeElementInput *pin = m_inputs.value(k);
    // An out-of-range k gives a null pin and therefore null.
    return pin ? pin->connectedElement() : nullptr;
}

SchemeElement *SchemeElement::parentElement(int *input) const
{
    const SchemeElementOutput *out = output();
    SchemeElement *parent = out ? out->connectedElement() : nullptr;
    // If this element feeds several inputs of its parent, the last matching index wins; when none
    // matches, *input is left untouched.
    if (parent && input) {
        for (int k = 0; k < parent->inputs().size(); ++k) {
            if (parent->inputElement(k) == this)
                *input = k;
        }
    }
    return parent;
}

QRectF SchemeElement::sceneRect() const
{
    return m_proxy->sceneBoundingRect();
}

void SchemeElement::place(const QPointF &pos)
{
    m_proxy->setPos(pos);
    // Lower elements are stacked under higher ones.
    m_proxy->setZValue(-pos.y());
    const QRectF rect = sceneRect();
    const qreal n = m_inputs.size();
    // Inputs are spread evenly down the left edge: with 2 inputs on a box 90 high at top 0, they
    // sit at 30 and 60.
    for (int k = 1; k <= m_inputs.size(); ++k)
        m_inputs.at(k - 1)->place(QPointF(rect.left(), rect.top() + rect.height() * k / (n + 1)));
    // Every output sits at mid-height on the right edge.
    for (SchemeElementOutput *out : std::as_const(m_outputs))
        out->place(QPointF(rect.right(), rect.center().y()));
}
