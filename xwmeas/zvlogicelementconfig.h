#pragma once

#include "xwmeas/zvconfigitem.h"

namespace XwMeas {

class ZvLogicElementType;
class ZvLogicScheme;

// One element of an event's logic scheme. Its inputs (as many as its type
// has) each hold the element that feeds it, or null when unconnected. All
// elements of a tree are owned by their scheme.
class ZvLogicElementConfig : public ZvConfigItem
{
    Q_OBJECT

public:
    ZvLogicScheme *scheme() const { return m_scheme; }
    int id() const { return m_id; }
    const ZvLogicElementType *type() const { return m_type; }
    const QList<ZvLogicElementConfig *> &inputs() const { return m_inputs; }
    ZvLogicElementConfig *input(int k) const { return m_inputs.value(k); }
    // Emits configChanged() of this element.
    void setInput(int k, XwMeas::ZvLogicElementConfig *element);

    // A deep copy of this element and everything below it, for `scheme`.
    virtual XwMeas::ZvLogicElementConfig *copy(XwMeas::ZvLogicScheme *scheme) const;
    virtual void saveElement(QJsonObject &json) const {}
    virtual void loadElement(const QJsonObject &json) {}
    // Called just before the element leaves its scheme.
    virtual void aboutToRemove() {}

    // "Type", "ID" and the members of the kind.
    void saveConfig(QJsonObject &json) const override;
    void loadConfig(const QJsonObject &json) override;

protected:
    ZvLogicElementConfig(ZvLogicScheme *scheme, int id, const ZvLogicElementType *type);

private:
    friend class ZvLogicScheme;
    ZvLogicScheme *m_scheme;
    int m_id;
    const ZvLogicElementType *m_type;
    QList<ZvLogicElementConfig *> m_inputs;
};

} // namespace XwMeas
