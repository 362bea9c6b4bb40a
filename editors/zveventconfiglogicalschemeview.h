#pragma once

#include <QPointer>
#include <QTimer>

#include "editors/logicalschemeview.h"
#include "hlconfig/hlconfigchannelzvevent.h"
#include "hlconfig/hlconfigdevice.h"
#include "xwmeas/zveventconfig.h"

class HLConfigChannelZvRefMeas;

namespace XwMeas {
class ZvLogicElementConfigMeasCond;
}

// The scheme editor bound to one event of a module: AND, OR, NOT and
// measurement conditions. Edits are undoable modifications of the event's
// module; when the module is reloaded (an undo, a read from the module) the
// drawing follows.
class ZvEventConfigLogicalSchemeView : public LogicalSchemeView
{
    Q_OBJECT
public:
    explicit ZvEventConfigLogicalSchemeView(QWidget *parent = nullptr);
    ~ZvEventConfigLogicalSchemeView() override;

    QList<const SchemeElementPlugin *> elementPlugins() const override;

    HLConfigChannelZvEvent *eventChannel() const { return m_channel; }
    XwMeas::ZvEventConfig *event() const { return m_event; }
    HLConfigDevice *device() const { return m_device; }
    // The binding of a measurement condition's reference to its measurement.
    HLConfigChannelZvRefMeas *measRefFor(const XwMeas::ZvLogicElementConfigMeasCond *cond) const;

public Q_SLOTS:
    void setEvent(HLConfigChannelZvEvent *evt);

protected:
    void watchEdit(HLDeviceConfigEdit &edit) const override;
    void reloadScheme() override;

private Q_SLOTS:
    void onEventRemoved(XwMeas::ZvEventConfig *event);

private:
    // The event channel of the module with the number of the event shown last.
    HLConfigChannelZvEvent *findShownAgain() const;

    QPointer<HLConfigChannelZvEvent> m_channel;
    QPointer<XwMeas::ZvEventConfig> m_event;
    QPointer<HLConfigDevice> m_device;
    int m_number = -1;
    // Changes of the event are looked at once control returns to the event
    // loop: typing a name changes it with every key.
    QTimer m_syncTimer;
    // A reloaded module brings the event back as a new object.
    QTimer m_reattachTimer;
};
