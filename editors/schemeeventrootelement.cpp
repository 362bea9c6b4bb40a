/*
 * Builds the graphical root of an event scheme around a SchemeEventRootElementWidget and wires it
 * both ways. The person's edits of the name or the enabled box become undoable edits through the
 * scheme view. Changes of the event flow back to refresh the widget.
 */
#include "editors/schemeeventrootelement.h"

#include <QCoreApplication>
#include <QGraphicsProxyWidget>
#include <QLineEdit>

#include "editors/logicalschemeview.h"
#include "editors/schemeeventrootelementwidget.h"
#include "xwmeas/zveventconfig.h"

SchemeEventRootElement::SchemeEventRootElement(XwMeas::ZvEventConfig *event, QGraphicsScene *scene)
    : SchemeElement(scene, nullptr, new SchemeEventRootElementWidget(event), 1, 0)
    , m_event(event)
{
    SchemeEventRootElementWidget *w = rootWidget();
    connect(w, &SchemeEventRootElementWidget::nameEdited, this, &SchemeEventRootElement::rename);
    connect(w, &SchemeEventRootElementWidget::enabledToggled, this, &SchemeEventRootElement::enable);
    // The event's configChanged is passed on as the element's own configChanged, and the next
    // connection turns that into a widget refresh.
    connect(event, &XwMeas::DeviceConfigItem::configChanged, this, &SchemeElement::configChanged);
    connect(this, &SchemeElement::configChanged, this, &SchemeEventRootElement::uiUpdate);
    connect(event, &XwMeas::ZvEventConfig::eventNumberChanged, w, &SchemeEventRootElementWidget::uiUpdate);
}

SchemeEventRootElementWidget *SchemeEventRootElement::rootWidget() const
{
    return static_cast<SchemeEventRootElementWidget *>(widget());
}

bool SchemeEventRootElement::focusFields()
{
    // The proxy item takes scene focus first, so that focus given to the embedded line edit takes
    // effect inside the scene.
    proxy()->setFocus(Qt::TabFocusReason);
    rootWidget()->nameEdit()->setFocus(Qt::TabFocusReason);
    rootWidget()->nameEdit()->selectAll();
    return true;
}

void SchemeEventRootElement::uiUpdate()
{
    rootWidget()->uiUpdate();
}

void SchemeEventRootElement::rename(const QString &name)
{
    // m_event is a QPointer and becomes null once the event is deleted. Edits are then dropped, as
    // they are when the element has no scheme view.
    if (!m_event || !schemeView())
        return;
    // Typing one name is one modification: the keystrokes share a merge key.
    schemeView()->edit(QCoreApplication::translate("LogicalSchemeView", "Rename event"),
                       [this, name] { m_event->setCustomName(name); },
                       QStringLiteral("EventName/%1").arg(m_event->number()));
}

void SchemeEventRootElement::enable(bool enabled)
{
    if (!m_event || !schemeView())
        return;
    // There is no merge key here, so each toggle of the box is a modification of its own.
    schemeView()->edit(enabled ? QCoreApplication::translate("LogicalSchemeView", "Enable event")
                               : QCoreApplication::translate("LogicalSchemeView", "Disable event"),
                       [this, enabled] { m_event->setEnabled(enabled); });
}
