#pragma once

#include <QPointer>

#include "editors/schemeelement.h"

class SchemeEventRootElementWidget;

namespace XwMeas {
class ZvEventConfig;
}

// The event itself, at the right of its scheme: one input, which the base
// element feeds; its box edits the event's name and enabled flag.
class SchemeEventRootElement : public SchemeElement
{
    Q_OBJECT
public:
    SchemeEventRootElement(XwMeas::ZvEventConfig *event, QGraphicsScene *scene);

    XwMeas::ZvEventConfig *event() const { return m_event; }
    SchemeEventRootElementWidget *rootWidget() const;

    // The root is no element kind the person can choose.
    const SchemeElementPlugin *plugin() const override { return nullptr; }
    bool activate() override { return focusFields(); }
    bool focusFields() override;

public Q_SLOTS:
    void uiUpdate() override;

private:
    void rename(const QString &name);
    void enable(bool enabled);

    QPointer<XwMeas::ZvEventConfig> m_event;
};
