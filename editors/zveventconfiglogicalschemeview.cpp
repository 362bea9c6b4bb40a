/*
 * Shows and edits the logic scheme of one event channel and keeps the drawing tied to that event
 * across reloads of its module. setEvent disconnects from the previous event, connects to the new
 * event's changes, renumbering and removal, and draws its scheme. Changes reach syncWithScheme
 * through a zero-interval single-shot timer. When the event is removed or the channel is lost, the
 * module and last event number stay behind. findShownAgain then looks up the event channel with
 * that number so it can be shown again.
 */
#include "editors/zveventconfiglogicalschemeview.h"

#include "editors/logicandelement.h"
#include "editors/logicnotelement.h"
#include "editors/logicorelement.h"
#include "editors/measconditionelement.h"
#include "editors/schemeeventrootelement.h"
#include "hlconfig/hlconfigchannelzvevent.h"
#include "hlconfig/hlconfigchannelzveventsctl.h"
#include "hlconfig/hlconfigchannelzvrefmeas.h"
#include "hlconfig/hlconfigchannelzvrefsctl.h"
#include "hlconfig/hlconfigdevice.h"
#include "hlconfig/hlconfigdevicezv.h"
#include "hlconfig/hldeviceconfigedit.h"
#include "xwmeas/zvconfigrefmeas.h"
#include "xwmeas/zveventconfig.h"
#include "xwmeas/zveventsconfig.h"
#include "xwmeas/zvlogicelementconfigmeascond.h"

ZvEventConfigLogicalSchemeView::ZvEventConfigLogicalSchemeView(QWidget *parent)
    : LogicalSchemeView(parent)
{
    // A zero interval with a single shot lets a burst of change signals collapse into one sync
    // once the event loop runs.
    m_syncTimer.setSingleShot(true);
    m_syncTimer.setInterval(0);
    connect(&m_syncTimer, &QTimer::timeout, this, &ZvEventConfigLogicalSchemeView::syncWithScheme);
    m_reattachTimer.setSingleShot(true);
    m_reattachTimer.setInterval(0);
    connect(&m_reattachTimer, &QTimer::timeout, this, [this] {
        // Reattaches only while nothing is shown, so an event chosen in the meantime is not
        // replaced.
        if (!m_channel)
            setEvent(findShownAgain());
    });
}

ZvEventConfigLogicalSchemeView::~ZvEventConfigLogicalSchemeView()
{
    clearScheme();
}

QList<const SchemeElementPlugin *> ZvEventConfigLogicalSchemeView::elementPlugins() const
{
    return {LogicAndElement::elementPlugin(), LogicOrElement::elementPlugin(), LogicNotElement::elementPlugin(),
            MeasConditionElement::elementPlugin()};
}

HLConfigChannelZvRefMeas *
ZvEventConfigLogicalSchemeView::measRefFor(const XwMeas::ZvLogicElementConfigMeasCond *cond) const
{
    if (!cond || !m_device || !m_device->zvObject())
        return nullptr;
    return qobject_cast<HLConfigChannelZvRefMeas *>(m_device->zvObject()->refsCtl()->refFor(cond->measRef()));
}

void ZvEventConfigLogicalSchemeView::setEvent(HLConfigChannelZvEvent *evt)
{
    XwMeas::ZvEventConfig *event = evt ? evt->eventConfig() : nullptr;
    // Skips the rework when nothing changed and a scheme is already drawn, or when there is
    // nothing to show.
    if (evt == m_channel && event == m_event && (rootElement() || !evt))
        return;
    if (m_event) {
        disconnect(m_event, nullptr, this, nullptr);
        if (m_event->events())
            disconnect(m_event->events(), nullptr, this, nullptr);
    }
    // A pending sync or reattach belongs to the previous event and must not run against the new
    // one.
    m_syncTimer.stop();
    m_reattachTimer.stop();
    m_channel = evt;
    m_event = event;
    // On a null channel the device and number are left as they were, so findShownAgain can still
    // look the event up.
    if (evt) {
        m_device = evt->device();
        m_number = event->number();
    }
    if (!event) {
        clearScheme();
        return;
    }
    connect(event, &XwMeas::DeviceConfigItem::configChanged, this, [this] { m_syncTimer.start(); });
    connect(event, &XwMeas::ZvEventConfig::eventNumberChanged, this, [this](int num) { m_number = num; });
    connect(event->events(), &XwMeas::ZvEventsConfig::eventRemoved, this,
            &ZvEventConfigLogicalSchemeView::onEventRemoved);
    showScheme(event->scheme(), new SchemeEventRootElement(event, scene()));
}

void ZvEventConfigLogicalSchemeView::onEventRemoved(XwMeas::ZvEventConfig *event)
{
    if (event != m_event)
        return;
    // Nothing of it may be shown any more; a reload brings it back later.
    setEvent(nullptr);
    // Deferred to the event loop, so the lookup runs after the current signal handling has
    // finished.
    m_reattachTimer.start();
}

HLConfigChannelZvEvent *ZvEventConfigLogicalSchemeView::findShownAgain() const
{
    // A negative number means no event of this module has been shown.
    if (!m_device || !m_device->zvObject() || m_number < 0)
        return nullptr;
    for (HLConfigChannelZvEvent *channel : m_device->zvObject()->eventsCtl()->channels()) {
        if (channel->eventConfig() && channel->eventConfig()->number() == m_number)
            return channel;
    }
    return nullptr;
}

void ZvEventConfigLogicalSchemeView::watchEdit(HLDeviceConfigEdit &edit) const
{
    edit.watch(m_device);
}

void ZvEventConfigLogicalSchemeView::reloadScheme()
{
    if (!m_channel)
        setEvent(findShownAgain());
}
