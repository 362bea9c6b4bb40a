#pragma once

#include <QString>

#include "xwmeas/zvlogicelementconfig.h"

class QGraphicsScene;
class SchemeElement;

namespace XwMeas {
class ZvLogicElementType;
}

// One kind of element the scheme editor offers: the model element type it
// stands for and how its graphical element is made.
class SchemeElementPlugin
{
public:
    virtual ~SchemeElementPlugin() = default;

    virtual const XwMeas::ZvLogicElementType *elementType() const = 0;
    // The graphical element of `element` (of this plugin's type) in
    // `scene`; null when it cannot be made.
    virtual SchemeElement *createElement(XwMeas::ZvLogicElementConfig *element, QGraphicsScene *scene) const = 0;

    // The element type's display text, in the current language.
    QString displayText() const;
    int inputCount() const;
};

// The plugin of element class E, which is built from a model element and a scene.
template<class E>
class SchemeElementPluginOf : public SchemeElementPlugin
{
public:
    explicit SchemeElementPluginOf(const XwMeas::ZvLogicElementType *type)
        : m_type(type)
    {
    }
    const XwMeas::ZvLogicElementType *elementType() const override { return m_type; }
    SchemeElement *createElement(XwMeas::ZvLogicElementConfig *element, QGraphicsScene *scene) const override;

private:
    const XwMeas::ZvLogicElementType *m_type;
};

template<class E>
SchemeElement *SchemeElementPluginOf<E>::createElement(XwMeas::ZvLogicElementConfig *element,
                                                       QGraphicsScene *scene) const
{
    if (!element || !scene || element->type() != m_type)
        return nullptr;
    return new E(element, scene);
}
