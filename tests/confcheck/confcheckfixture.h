/*
 * A two-module plant built in an HLConfig, with accessors that reach into it for tests to change.
 * build() must run first on a fresh document: every accessor looks modules up by the instance
 * texts "Device1" and "Device2" and then takes fixed indexes (event 0, the scheme's base element,
 * low-power relay 0). zv() yields null for an unknown instance, but the other accessors
 * dereference its result and the scheme's parts without checking, so they assume an intact plant.
 */
#pragma once

#include "hlconfig/hlconfig.h"
#include "hlconfig/hlconfigdevice.h"
#include "hlconfig/hlconfigdevicesctl.h"
#include "tests/hlconfig/hlconfigfixture.h"
#include "xwmeas/deviceconfig.h"
#include "xwmeas/zvacqchannelconfig.h"
#include "xwmeas/zvacqconfig.h"
#include "xwmeas/zvconfig.h"
#include "xwmeas/zvconfigrefevent.h"
#include "xwmeas/zvconfigrefmeas.h"
#include "xwmeas/zvdoutchannelconfig.h"
#include "xwmeas/zvdoutconfig.h"
#include "xwmeas/zveventconfig.h"
#include "xwmeas/zveventsconfig.h"
#include "xwmeas/zvlogicelementconfigmeascond.h"
#include "xwmeas/zvlogicelementtype.h"
#include "xwmeas/zvlogicscheme.h"
#include "xwmeas/zvmeastype.h"

// A small plant without problems, for the check's tests to break one thing
// at a time. Device1 (127.0.0.1) has Channel 2 on and event 1 "Trip":
// OR of Channel 2's velocity and Device2's Channel 1 acceleration; its
// first low-power relay is on and switched by that event. Device2
// (127.0.0.2) has Channel 1 on. Everything else is as new, hence off.
namespace ConfCheckFixture {

// Null when no device carries that instance text.
inline XwMeas::ZvConfig *zv(HLConfig &doc, const QString &instance)
{
    HLConfigDevice *device = doc.devicesCtl()->findByInstanceText(instance);
    return device ? device->deviceConfig()->zvConfig() : nullptr;
}

inline XwMeas::ZvEventConfig *trip(HLConfig &doc)
{
    return zv(doc, QStringLiteral("Device1"))->events()->event(0);
}

inline XwMeas::ZvLogicElementConfig *orElement(HLConfig &doc)
{
    return trip(doc)->scheme()->baseElement();
}

// Input 0: Channel 2 velocity; input 1: Device2's Channel 1 acceleration.
inline XwMeas::ZvLogicElementConfigMeasCond *condition(HLConfig &doc, int input)
{
    // qobject_cast gives null if that input is not a measurement condition, for example after it
    // was removed from the scheme.
    return qobject_cast<XwMeas::ZvLogicElementConfigMeasCond *>(orElement(doc)->input(input));
}

inline XwMeas::ZvDoutChannelConfig *relay(HLConfig &doc)
{
    return zv(doc, QStringLiteral("Device1"))->dout()->lowPower().at(0);
}

// Sets every part of the reference first and marks it valid last, so it is only valid once fully
// pointed.
inline void pointAt(XwMeas::ZvConfigRefMeas *ref, const QString &deviceId, int channel, int meas,
                    const XwMeas::ZvMeasType *type)
{
    ref->setDeviceId(deviceId);
    ref->setChannel(channel);
    ref->setMeasNum(meas);
    ref->setMeasType(type);
    ref->setValid(true);
}

// Returns false if a module could not be added or the scheme did not yield two measurement
// conditions; the plant is then only partly built.
inline bool build(HLConfig &doc)
{
    XwError err;
    // Both adds share one error, which is checked once after the second.
    doc.devicesCtl()->addDevice(ipRef(QStringLiteral("127.0.0.1")), err);
    doc.devicesCtl()->addDevice(ipRef(QStringLiteral("127.0.0.2")), err);
    if (err.isError())
        return false;
    XwMeas::ZvConfig *one = zv(doc, QStringLiteral("Device1"));
    XwMeas::ZvConfig *two = zv(doc, QStringLiteral("Device2"));
    // Indexes are zero-based: channel(1) is the "Channel 2" of the description above.
    one->acq()->channel(1)->setEnabled(true);
    two->acq()->channel(0)->setEnabled(true);

    XwMeas::ZvEventConfig *event = one->events()->addEvent();
    event->setCustomName(QStringLiteral("Trip"));
    XwMeas::ZvLogicScheme *scheme = event->scheme();
    XwMeas::ZvLogicElementConfig *gate = scheme->insertAtBase(XwMeas::ZvLogicElementTypes::orElement());
    auto *local = qobject_cast<XwMeas::ZvLogicElementConfigMeasCond *>(
        scheme->insertAtInput(gate, 0, XwMeas::ZvLogicElementTypes::measCond()));
    auto *remote = qobject_cast<XwMeas::ZvLogicElementConfigMeasCond *>(
        scheme->insertAtInput(gate, 1, XwMeas::ZvLogicElementTypes::measCond()));
    if (!local || !remote)
        return false;
    // An empty device id points at the condition's own module: Channel 2 (index 1), measurement 1.
    pointAt(local->measRef(), QString(), 1, 1, XwMeas::ZvMeasTypes::vibroVel());
    pointAt(remote->measRef(), QStringLiteral("Device2"), 0, 0, XwMeas::ZvMeasTypes::vibroAccel());

    XwMeas::ZvDoutChannelConfig *out = one->dout()->lowPower().at(0);
    out->setEnabled(true);
    // Event number 0 is the event at index 0, the "Trip" added above.
    out->controlEvent()->setEventNum(0);
    out->controlEvent()->setValid(true);
    return true;
}

} // namespace ConfCheckFixture
