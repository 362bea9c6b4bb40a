/*
 * Manages an event's logic scheme as a tree hanging from m_base. Traversal is done by collect, and
 * elements, parentOf and contains build on it. Insertions create elements with fresh ids from
 * m_nextId and rehang or delete the displaced subtree, and removals splice out one element or a
 * whole subtree. Loading rebuilds the tree from element and connection lists, keeping only what
 * the base reaches.
 */
#include "xwmeas/zvlogicscheme.h"

#include <QHash>
#include <QSet>
#include <QJsonArray>

#include <limits>

#include "xwmeas/xwjson.h"
#include "xwmeas/zveventconfig.h"
#include "xwmeas/zvlogicelementtype.h"

namespace XwMeas {

ZvLogicScheme::ZvLogicScheme(ZvEventConfig *event) : ZvConfigItem(event), m_event(event) {}

void ZvLogicScheme::collect(ZvLogicElementConfig *element, bool postOrder, bool includeEmpty,
                            QList<ZvLogicElementConfig *> &out) const
{
    // Iterative, so that a deep tree read from a file cannot exhaust the stack.
    struct Frame
    {
        ZvLogicElementConfig *element;
        int next; // the next input to visit
    };
    // Each frame remembers the next input to visit, so an element resumes after its input's
    // subtree. Example: for an AND base with inputs MC and none, pre-order with empties gives AND,
    // MC, null, and post-order without them gives MC, AND.
    QList<Frame> stack{{element, 0}};
    if (!postOrder)
        out.append(element);
    while (!stack.isEmpty()) {
        Frame &top = stack.last();
        if (top.next < top.element->inputs().size()) {
            ZvLogicElementConfig *input = top.element->input(top.next++);
            if (input) {
                if (!postOrder)
                    out.append(input);
                stack.append({input, 0});
            } else if (includeEmpty) {
                out.append(nullptr);
            }
        } else {
            if (postOrder)
                out.append(top.element);
            stack.removeLast();
        }
    }
}

QList<ZvLogicElementConfig *> ZvLogicScheme::elements(bool postOrder, bool includeEmpty) const
{
    QList<ZvLogicElementConfig *> out;
    if (m_base)
        collect(m_base, postOrder, includeEmpty, out);
    return out;
}

ZvLogicElementConfig *ZvLogicScheme::parentOf(const ZvLogicElementConfig *element, int *input) const
{
    if (!element)
        return nullptr;
    // Linear search through the tree. The first element whose inputs hold `element` is returned,
    // with that input's index in *input; the base yields null.
    for (ZvLogicElementConfig *candidate : elements()) {
        const qsizetype k = candidate->inputs().indexOf(element);
        if (k >= 0) {
            if (input)
                *input = int(k);
            return candidate;
        }
    }
    return nullptr;
}

bool ZvLogicScheme::contains(const ZvLogicElementConfig *element) const
{
    return element && elements().contains(element);
}

ZvLogicElementConfig *ZvLogicScheme::createElement(const ZvLogicElementType *type)
{
    // Post-increment: the new element takes the current m_nextId, so ids stay distinct from those
    // already issued or loaded.
    return type->create(this, m_nextId++);
}

void ZvLogicScheme::placeNew(ZvLogicElementConfig *element, ZvLogicElementConfig *displaced)
{
    if (!displaced)
        return;
    // Example: inserting NOT above an AND makes the AND its input 0. Inserting a measurement
    // condition, which has no inputs, deletes the displaced subtree.
    if (element->type()->inputCount() > 0)
        element->setInput(0, displaced);
    else
        deleteSubtree(displaced);
}

ZvLogicElementConfig *ZvLogicScheme::insertAtBase(const ZvLogicElementType *type)
{
    if (!type)
        return nullptr;
    ZvLogicElementConfig *element = createElement(type);
    ZvLogicElementConfig *old = m_base;
    // The old tree is unhooked first; the new element becomes the base only once the old tree
    // hangs below it or has been deleted.
    m_base = nullptr;
    placeNew(element, old);
    m_base = element;
    addChild(element);
    Q_EMIT elementAppend(element);
    return element;
}

ZvLogicElementConfig *ZvLogicScheme::insertAtInput(ZvLogicElementConfig *parent, int k,
                                                   const ZvLogicElementType *type)
{
    if (!type || !contains(parent) || k < 0 || k >= parent->inputs().size())
        return nullptr;
    ZvLogicElementConfig *element = createElement(type);
    ZvLogicElementConfig *old = parent->input(k);
    // Clearing the input first keeps the displaced subtree from hanging in two places, and keeps
    // the parent from pointing into a deleted subtree.
    if (old)
        parent->setInput(k, nullptr);
    placeNew(element, old);
    parent->setInput(k, element);
    addChild(element);
    Q_EMIT elementAppend(element);
    return element;
}

void ZvLogicScheme::removeElement(ZvLogicElementConfig *element, int keepInput)
{
    if (!contains(element))
        return;
    int index = -1;
    ZvLogicElementConfig *parent = parentOf(element, &index);

    // keepInput picks one input subtree to take the element's place; removing a base NOT with
    // keepInput 0 makes its input the new base. A value of -1 or an out-of-range index yields
    // null, so the whole subtree goes.
    ZvLogicElementConfig *kept = keepInput >= 0 ? element->input(keepInput) : nullptr;
    if (kept)
        element->setInput(keepInput, nullptr);

    if (element == m_base)
        m_base = kept;
    else if (parent)
        parent->setInput(index, kept);
    deleteSubtree(element);
}

void ZvLogicScheme::deleteSubtree(ZvLogicElementConfig *element)
{
    // Post-order: the subtrees of the inputs, in input order, before the element.
    QList<ZvLogicElementConfig *> doomed;
    collect(element, true, false, doomed);
    for (ZvLogicElementConfig *e : std::as_const(doomed)) {
        // aboutToRemove runs before detaching, so measurement conditions unregister their
        // references; each element is then handed to disposeLater.
        e->aboutToRemove();
        if (e == m_base)
            m_base = nullptr;
        detachChild(e);
        Q_EMIT elementRemoved(e);
        disposeLater(e);
    }
}

void ZvLogicScheme::releaseElements()
{
    // Only tells each element it is leaving; the elements stay attached and in the tree.
    for (ZvLogicElementConfig *element : elements())
        element->aboutToRemove();
}

void ZvLogicScheme::saveConfig(QJsonObject &json) const
{
    if (!m_base)
        return;
    json.insert(QStringLiteral("BaseElement"), m_base->id());
    QJsonArray elementList;
    QJsonArray connections;
    // Elements are written in pre-order. Each connected input becomes a connection naming, by id,
    // the element fed, the input index and the element feeding it.
    for (const ZvLogicElementConfig *element : elements()) {
        QJsonObject object;
        element->saveConfig(object);
        elementList.append(object);
        for (int k = 0; k < element->inputs().size(); ++k) {
            if (const ZvLogicElementConfig *input = element->input(k)) {
                connections.append(QJsonObject{{QStringLiteral("InElement"), element->id()},
                                               {QStringLiteral("InNumber"), k},
                                               {QStringLiteral("OutElement"), input->id()}});
            }
        }
    }
    json.insert(QStringLiteral("Elements"), elementList);
    if (!connections.isEmpty())
        json.insert(QStringLiteral("Connections"), connections);
}

void ZvLogicScheme::loadConfig(const QJsonObject &json)
{
    // deleteSubtree also clears m_base, so input with no elements leaves the scheme empty.
    if (m_base)
        deleteSubtree(m_base);

    // Elements are read unannounced; only those reachable from the base
    // element join the scheme, the rest are dropped again.
    QList<ZvLogicElementConfig *> created;
    QHash<int, ZvLogicElementConfig *> byId;
    for (const QJsonValue &value : XwJson::toArray(json, QStringLiteral("Elements"))) {
        const QJsonObject object = value.toObject();
        const ZvLogicElementType *type =
            enumById(ZvLogicElementTypes::list(), XwJson::toString(object, QStringLiteral("Type")));
        if (!type)
            continue;
        ZvLogicElementConfig *element = type->create(this, 0);
        element->loadConfig(object);
        created.append(element);
        // The guard keeps id + 1 from overflowing; for example, ids 3 and 7 leave m_nextId at
        // least 8.
        if (element->id() < std::numeric_limits<int>::max())
            m_nextId = std::max(m_nextId, element->id() + 1);
        // With a duplicate id the later element takes the map entry, so the earlier one can never
        // be the base or connected, and it is dropped as unreachable.
        byId.insert(element->id(), element);
    }

    if (!created.isEmpty()) {
        m_base = byId.value(XwJson::toInt(json, QStringLiteral("BaseElement"), 0));
        // Each element may feed one input only and the base element none, so
        // what hangs below the base is a tree: a loop of connections can
        // only form away from the base, where it is dropped as unreachable.
        QHash<ZvLogicElementConfig *, ZvLogicElementConfig *> parentOfElement;
        for (const QJsonValue &value : XwJson::toArray(json, QStringLiteral("Connections"))) {
            const QJsonObject object = value.toObject();
            ZvLogicElementConfig *in = byId.value(XwJson::toInt(object, QStringLiteral("InElement"), 0));
            ZvLogicElementConfig *out = byId.value(XwJson::toInt(object, QStringLiteral("OutElement"), 0));
            const int k = XwJson::toInt(object, QStringLiteral("InNumber"), 0);
            // Connections naming unknown ids, self-connections and out-of-range inputs are
            // skipped.
            if (!in || !out || in == out || k < 0 || k >= in->inputs().size())
                continue;
            // The base cannot feed an input, and a later connection for an element that already
            // feeds one is skipped.
            if (out == m_base || parentOfElement.contains(out))
                continue;
            // A replaced input frees its former element to be connected elsewhere.
            if (ZvLogicElementConfig *previous = in->input(k))
                parentOfElement.remove(previous);
            in->m_inputs[k] = out;
            parentOfElement.insert(out, in);
        }
    }

    // Only the reachable tree is added as children and announced, in pre-order.
    const QList<ZvLogicElementConfig *> tree = elements();
    const QSet<ZvLogicElementConfig *> reachable(tree.cbegin(), tree.cend());
    for (ZvLogicElementConfig *element : tree) {
        addChild(element);
        Q_EMIT elementAppend(element);
    }
    for (ZvLogicElementConfig *element : std::as_const(created)) {
        if (!reachable.contains(element)) {
            element->aboutToRemove();
            // Unreachable elements were never added or announced, so they are deleted at once
            // after aboutToRemove.
            delete element;
        }
    }
}

void ZvLogicScheme::copyState(const DeviceConfigItem *other)
{
    // Taking the larger counter keeps ids issued after copying from clashing with the other
    // scheme's ids; any item that is not a scheme changes nothing.
    if (auto *scheme = qobject_cast<const ZvLogicScheme *>(other))
        m_nextId = std::max(m_nextId, scheme->m_nextId);
}

} // namespace XwMeas
