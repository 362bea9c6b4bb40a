#pragma once

#include "xwmeas/zvconfigitem.h"
#include "xwmeas/zvlogicelementconfig.h" // complete for the signals' meta-types

namespace XwMeas {

class ZvEventConfig;
class ZvLogicElementType;

// The logic scheme of an event: a tree of elements whose base element gives
// the event's value. Element ids are unique within the scheme and never
// reused during its life.
class ZvLogicScheme : public ZvConfigItem
{
    Q_OBJECT

public:
    explicit ZvLogicScheme(ZvEventConfig *event);

    ZvEventConfig *event() const { return m_event; }
    ZvLogicElementConfig *baseElement() const { return m_base; }
    int nextId() const { return m_nextId; }

    // Pre-order (an element before its inputs) unless `postOrder`; with
    // `includeEmpty`, an unconnected input contributes a null entry.
    QList<ZvLogicElementConfig *> elements(bool postOrder = false, bool includeEmpty = false) const;
    // The element whose input holds `element` (null for the base element or
    // an element not in the tree); `input` receives the input index.
    ZvLogicElementConfig *parentOf(const ZvLogicElementConfig *element, int *input = nullptr) const;

    // A new element of `type` becomes the base; the old base moves to its
    // input 0, or is deleted with its subtree when the new element has no inputs.
    ZvLogicElementConfig *insertAtBase(const XwMeas::ZvLogicElementType *type);
    // The same at input `k` of `parent`. Null when `parent` is not in this
    // scheme or has no input `k`.
    ZvLogicElementConfig *insertAtInput(XwMeas::ZvLogicElementConfig *parent, int k,
                                        const XwMeas::ZvLogicElementType *type);
    // Removes `element`; the element at its input `keepInput` (none when
    // negative) takes its place, everything else below it is deleted.
    void removeElement(XwMeas::ZvLogicElementConfig *element, int keepInput = -1);

    // Lets every element release what it registered (its event is going away).
    void releaseElements();

    void saveConfig(QJsonObject &json) const override;
    void loadConfig(const QJsonObject &json) override;
    void copyState(const XwMeas::DeviceConfigItem *other) override;

Q_SIGNALS:
    void elementAppend(XwMeas::ZvLogicElementConfig *elem);
    void elementRemoved(XwMeas::ZvLogicElementConfig *elem);

private:
    bool contains(const ZvLogicElementConfig *element) const;
    ZvLogicElementConfig *createElement(const ZvLogicElementType *type);
    void placeNew(ZvLogicElementConfig *element, ZvLogicElementConfig *displaced);
    void deleteSubtree(ZvLogicElementConfig *element);
    void collect(ZvLogicElementConfig *element, bool postOrder, bool includeEmpty,
                 QList<ZvLogicElementConfig *> &out) const;

    ZvEventConfig *m_event;
    ZvLogicElementConfig *m_base = nullptr;
    int m_nextId = 0;
};

} // namespace XwMeas
