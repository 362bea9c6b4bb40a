#include "editors/schemelayout.h"

#include "editors/schemeelement.h"
#include "editors/schemeelementinput.h"
#include "editors/schemeelementpinconnection.h"

QList<SchemeElement *> SchemeLayout::preOrder(SchemeElement *root)
{
    QList<SchemeElement *> out;
    if (!root)
        return out;
    QList<SchemeElement *> stack{root};
    while (!stack.isEmpty()) {
        SchemeElement *element = stack.takeLast();
        out.append(element);
        // Pushed last input first, so that input 0 comes out first.
        for (qsizetype k = element->inputs().size() - 1; k >= 0; --k) {
            if (SchemeElement *child = element->inputElement(int(k)))
                stack.append(child);
        }
    }
    return out;
}

qreal SchemeLayout::slotSize(const SchemeElement *child)
{
    return child ? qMax(child->height(), child->inputsExtent()) : EmptySlot;
}

void SchemeLayout::apply(SchemeElement *root)
{
    const QList<SchemeElement *> elements = preOrder(root);
    if (elements.isEmpty())
        return;

    // Extents from the leaves up: in reverse pre-order every element comes
    // after the elements of its inputs.
    for (qsizetype i = elements.size() - 1; i >= 0; --i) {
        SchemeElement *element = elements.at(i);
        const int n = int(element->inputs().size());
        qreal extent = 0;
        for (int k = 0; k < n; ++k)
            extent += slotSize(element->inputElement(k)) + (k > 0 ? SlotGap : 0);
        element->setInputsExtent(extent);
    }

    // Positions from the root down: each element is placed before its inputs.
    root->place(QPointF(0, 0));
    for (SchemeElement *element : elements) {
        const QPointF at = element->sceneRect().topLeft();
        const qreal column = at.x() - ColumnGap;
        const qreal top = at.y() + (element->height() - element->inputsExtent()) / 2;
        qreal offset = 0;
        for (int k = 0; k < element->inputs().size(); ++k) {
            SchemeElement *child = element->inputElement(k);
            const qreal slot = slotSize(child);
            if (child)
                child->place(QPointF(column - child->width(), top + offset + (slot - child->height()) / 2));
            offset += slot + SlotGap;
        }
    }

    // Lines once both of their ends are in place.
    for (SchemeElement *element : elements) {
        for (SchemeElementInput *input : element->inputs()) {
            if (SchemeElementPinConnection *connection = input->connection())
                connection->updatePath();
        }
    }
}
