/*
 * Ties a measurement-condition element to its box and to the reference that binds it to a channel.
 * The reference is never stored: each use looks it up again through the
 * ZvEventConfigLogicalSchemeView that parents the scene. The box's signals run selectMeasurement
 * and setCondType, and both change the model inside the view's edit() under a translated title.
 * The model's configChanged refreshes the box. Connecting a new condition first unbinds its
 * reference and then asks for a measurement, so a cancelled dialog makes afterConnect return
 * false.
 */
#include "editors/measconditionelement.h"

#include <QCoreApplication>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QLineEdit>

#include "editors/logicalschemeview.h"
#include "editors/measconditionelementwidget.h"
#include "editors/schemeelementplugin.h"
#include "editors/zveventconfiglogicalschemeview.h"
#include "editors/zvmeaschannelselectiondialog.h"
#include "hlconfig/hlconfigchannelzvmeas.h"
#include "hlconfig/hlconfigchannelzvrefmeas.h"
#include "xwmeas/zvlogicelementconfigmeascond.h"
#include "xwmeas/zvlogicelementtype.h"

namespace {

// The binding object of the condition's reference, found through the
// editor that shows it (the module configuration knows no devices).
HLConfigChannelZvRefMeas *bindingOf(XwMeas::ZvLogicElementConfig *element, QGraphicsScene *scene)
{
    // This is null when the scene's parent is another kind of view, and so is the result.
    auto *view = qobject_cast<ZvEventConfigLogicalSchemeView *>(scene->parent());
    auto *cond = qobject_cast<XwMeas::ZvLogicElementConfigMeasCond *>(element);
    // A non-condition element or a missing view both give no binding.
    return view && cond ? view->measRefFor(cond) : nullptr;
}

} // namespace

MeasConditionElement::MeasConditionElement(XwMeas::ZvLogicElementConfig *element, QGraphicsScene *scene)
    : SchemeElement(scene, element,
                    new MeasConditionElementWidget(qobject_cast<XwMeas::ZvLogicElementConfigMeasCond *>(element),
                                                   bindingOf(element, scene)),
                    0, 1)
{
    MeasConditionElementWidget *w = condWidget();
    // A click or key in the box's fields ends up in selectMeasurement.
    connect(w, &MeasConditionElementWidget::measSelectionRequested, this, &MeasConditionElement::selectMeasurement);
    connect(w, &MeasConditionElementWidget::condTypeChosen, this, &MeasConditionElement::setCondType);
    // The base constructor forwards the model's configChanged, so model edits redraw the box.
    connect(this, &SchemeElement::configChanged, w, &MeasConditionElementWidget::uiUpdate);
}

const SchemeElementPlugin *MeasConditionElement::elementPlugin()
{
    static const SchemeElementPluginOf<MeasConditionElement> plugin(XwMeas::ZvLogicElementTypes::measCond());
    return &plugin;
}

XwMeas::ZvLogicElementConfigMeasCond *MeasConditionElement::measCond() const
{
    return qobject_cast<XwMeas::ZvLogicElementConfigMeasCond *>(modelElement());
}

MeasConditionElementWidget *MeasConditionElement::condWidget() const
{
    return static_cast<MeasConditionElementWidget *>(widget());
}

HLConfigChannelZvRefMeas *MeasConditionElement::binding() const
{
    return bindingOf(modelElement(), scene());
}

bool MeasConditionElement::afterConnect()
{
    // A new reference would name the first channel's first measurement of
    // its own module without anyone having chosen it: it starts unbound.
    if (HLConfigChannelZvRefMeas *ref = binding())
        ref->unbind();
    // This is false when no binding or view is found or the dialog is cancelled, which asks the
    // caller to withdraw the element.
    return selectMeasurement();
}

bool MeasConditionElement::activate()
{
    // The result is ignored, so Enter on this element always counts as handled.
    selectMeasurement();
    return true;
}

bool MeasConditionElement::focusFields()
{
    // The proxy item gets scene focus first, then the module field inside it.
    proxy()->setFocus(Qt::TabFocusReason);
    condWidget()->deviceEdit()->setFocus(Qt::TabFocusReason);
    return true;
}

bool MeasConditionElement::selectMeasurement()
{
    HLConfigChannelZvRefMeas *ref = binding();
    LogicalSchemeView *view = schemeView();
    if (!ref || !view)
        return false;
    HLConfigChannelZvMeas *chosen = nullptr;
    {
        ZvMeasChannelSelectionDialog dialog(view->window(), ref->config(), ref->measChannel(), ref->ownDevice());
        // An accepted dialog with no selected channel counts as a cancel.
        if (dialog.exec() != QDialog::Accepted || !dialog.selectedChannel())
            return false;
        chosen = dialog.selectedChannel();
    }
    // This starts false and only the edit callback can set it.
    bool bound = false;
    view->edit(QCoreApplication::translate("LogicalSchemeView", "Choose the measurement of a condition"),
               [&] { bound = ref->bindTo(chosen); });
    // The fields are refreshed whether or not binding succeeded.
    condWidget()->showMeasInfo();
    return bound;
}

void MeasConditionElement::uiUpdate()
{
    condWidget()->uiUpdate();
}

void MeasConditionElement::setCondType(const XwMeas::ZvMeasCondType *type)
{
    XwMeas::ZvLogicElementConfigMeasCond *cond = measCond();
    LogicalSchemeView *view = schemeView();
    // A null type, as emitted for a combo index past the type list, changes nothing.
    if (!cond || !view || !type)
        return;
    view->edit(QCoreApplication::translate("LogicalSchemeView", "Change the condition"),
               [cond, type] { cond->setCondType(type); });
}
