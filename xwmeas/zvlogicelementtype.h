#pragma once

#include "xwmeas/enumnamedvalue.h"

namespace XwMeas {

class ZvLogicElementConfig;
class ZvLogicScheme;

// The kinds of elements of an event's logic scheme.
class ZvLogicElementType : public EnumNamedValueText
{
public:
    // Number of inputs an element of this kind has.
    virtual int inputCount() const { return m_inputCount; }
    // A new element of this kind in `scheme`, owned by the scheme.
    virtual ZvLogicElementConfig *create(ZvLogicScheme *scheme, int id) const;

private:
    friend class ZvLogicElementTypes;
    ZvLogicElementType(const char *id, const char *text, int inputCount);
    int m_inputCount;
};

class ZvLogicElementTypes
{
public:
    static const ZvLogicElementType *andElement();
    static const ZvLogicElementType *orElement();
    static const ZvLogicElementType *notElement();
    static const ZvLogicElementType *measCond();
    // Selectable values in editor order; also the order searched when loading.
    static const QList<const ZvLogicElementType *> &list();
    // The value with exactly this id, or null.
    static const ZvLogicElementType *byId(const QString &id);
};

} // namespace XwMeas
