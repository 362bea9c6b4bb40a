/*
 * Builds module configurations for image tests. bound() makes an empty ZvModuleConfig for a module
 * type, and full() starts from it and fills every section in turn: acquisition channels with their
 * groups, names and measurement limits, then 16 events, then digital inputs and both relay lists.
 * fullScheme() gives one event a three-level logic tree over the first channel's measurements. It
 * calls cond() on each newly inserted condition element to set its condition type and measurement
 * reference. tm62() returns the module type that callers pass to bound() or full().
 */
#pragma once

#include <memory>

#include "xwmeas/zvacqchannelconfig.h"
#include "xwmeas/zvacqchanneltype.h"
#include "xwmeas/zvacqconfig.h"
#include "xwmeas/zvconfig.h"
#include "xwmeas/zvconfigrefevent.h"
#include "xwmeas/zvconfigrefmeas.h"
#include "xwmeas/zvdinchannelconfig.h"
#include "xwmeas/zvdinconfig.h"
#include "xwmeas/zvdoutchannelconfig.h"
#include "xwmeas/zvdoutconfig.h"
#include "xwmeas/zvdoutnormalopstate.h"
#include "xwmeas/zveventconfig.h"
#include "xwmeas/zveventsconfig.h"
#include "xwmeas/zvlogicelementconfigmeascond.h"
#include "xwmeas/zvlogicelementtype.h"
#include "xwmeas/zvlogicscheme.h"
#include "xwmeas/zvmeascondtype.h"
#include "xwmeas/zvmeasconfig.h"
#include "xwmeas/zvmoduleconfig.h"
#include "xwmeas/zvmoduletypes.h"

// Configurations for image tests and the transfer benchmark.
namespace ZvImageFixture {

// full() reads the channel, input and relay lists of zvConfig() only after this call has set the
// module type.
inline std::unique_ptr<XwMeas::ZvModuleConfig> bound(const XwMeas::ZvModuleTypeInfo *type)
{
    auto config = std::make_unique<XwMeas::ZvModuleConfig>();
    config->setModuleInfo(type);
    return config;
}

// TM-62 as the simulator reports it by default.
inline const XwMeas::ZvModuleTypeInfo *tm62()
{
    return XwMeas::moduleTypeFor(2, 0, 3, 0);
}

inline XwMeas::ZvLogicElementConfigMeasCond *cond(XwMeas::ZvLogicElementConfig *e, const XwMeas::ZvMeasCondType *c,
                                                   int channel, int meas, const XwMeas::ZvMeasType *type)
{
    // e must be an element inserted as ZvLogicElementTypes::measCond(), because the cast result is
    // dereferenced directly.
    auto *mc = qobject_cast<XwMeas::ZvLogicElementConfigMeasCond *>(e);
    mc->setCondType(c);
    // Channel number, measurement number and type are stored in the element's measurement
    // reference exactly as given.
    mc->measRef()->setChannel(channel);
    mc->measRef()->setMeasNum(meas);
    mc->measRef()->setMeasType(type);
    return mc;
}

// Event scheme AND(cond, OR(cond, NOT(cond))) over measurements of channel 0.
inline void fullScheme(XwMeas::ZvLogicScheme *s, const XwMeas::ZvAcqChannelConfig *ch, int k)
{
    using namespace XwMeas;
    // Measurements are picked round-robin: with 4 measurements and k = 5, the three conditions use
    // indexes 1, 2 and 3 (5, 6 and 7 modulo 4), and an empty list yields nullptr.
    const QList<ZvMeasConfig *> ms = ch->measurements();
    auto meas = [&](int i) { return ms.isEmpty() ? nullptr : ms.at(i % ms.size()); };
    auto ref = [&](ZvLogicElementConfig *e, const ZvMeasCondType *c, int i) {
        const ZvMeasConfig *m = meas(i);
        // Without a measurement, the condition still names the channel, with measurement number 0
        // and a null type.
        cond(e, c, ch->number(), m ? m->number() : 0, m ? m->type() : nullptr);
    };
    // Each insertAtInput call needs the parent returned by an earlier call, so the order is fixed:
    // AND at the base, alert on input 0, OR on input 1, danger and NOT under the OR, failure under
    // the NOT.
    ZvLogicElementConfig *andE = s->insertAtBase(ZvLogicElementTypes::andElement());
    ref(s->insertAtInput(andE, 0, ZvLogicElementTypes::measCond()), ZvMeasCondTypes::alert(), k);
    ZvLogicElementConfig *orE = s->insertAtInput(andE, 1, ZvLogicElementTypes::orElement());
    ref(s->insertAtInput(orE, 0, ZvLogicElementTypes::measCond()), ZvMeasCondTypes::danger(), k + 1);
    ZvLogicElementConfig *notE = s->insertAtInput(orE, 1, ZvLogicElementTypes::notElement());
    ref(s->insertAtInput(notE, 0, ZvLogicElementTypes::measCond()), ZvMeasCondTypes::failure(), k + 2);
}

// Every channel enabled with one extra group of each allowed type, named
// items, 16 events with schemes, every input and relay used.
inline std::unique_ptr<XwMeas::ZvModuleConfig> full(const XwMeas::ZvModuleTypeInfo *type)
{
    using namespace XwMeas;
    auto config = bound(type);
    ZvConfig *zv = config->zvConfig();
    const QList<ZvAcqChannelConfig *> &channels = zv->acq()->channels();
    for (ZvAcqChannelConfig *ch : channels) {
        ch->setEnabled(true);
        // Channel 3 becomes a phase trigger before its groups are added, so allowedGroupTypes() is
        // asked with that type already set.
        if (ch->number() == 3)
            ch->setType(ZvAcqChannelTypes::phaseTrigger());
        for (const ZvMeasGroupType *g : ch->allowedGroupTypes())
            ch->addGroup(g);
        // Displayed numbers count from 1: channel 0 becomes "Bearing 1 é", which also puts a
        // non-ASCII character into each name.
        ch->setCustomName(QStringLiteral("Bearing %1 \u00e9").arg(ch->number() + 1));
        for (ZvMeasConfig *m : ch->measurements()) {
            // Each maximum grows by half of its number plus one: measurement 0 gets +0.5 and
            // measurement 3 gets +2.0, so no two measurements in a channel get the same increment.
            m->setMaxValue(m->maxValue() + 0.5 * (m->number() + 1));
            m->setChangeThreshold(2.5);
            // Only odd-numbered measurements are named; channel 2 measurement 1 becomes "M2.1", so
            // named and default names both occur.
            if (m->number() % 2)
                m->setCustomName(QStringLiteral("M%1.%2").arg(ch->number()).arg(m->number()));
        }
    }
    for (int k = 0; k < 16; ++k) {
        ZvEventConfig *event = zv->events()->addEvent();
        // Events 0, 3, 6, 9, 12 and 15 are disabled and odd events are named, so every mix of
        // enabled and named occurs: 0 neither, 1 both, 2 enabled only, 3 named only.
        event->setEnabled(k % 3 != 0);
        if (k % 2)
            event->setCustomName(QStringLiteral("Event of %1").arg(k));
        // Event 15 keeps an empty scheme, and without channels no event gets one; each scheme
        // starts at measurement offset k.
        if (!channels.isEmpty() && k != 15)
            fullScheme(event->scheme(), channels.first(), k);
    }
    for (ZvDinChannelConfig *in : zv->din()->channels()) {
        in->setEnabled(true);
        in->setCustomName(QStringLiteral("Door"));
    }
    // Both relay lists get the same settings; the loop walks pointers to the two lists that dout()
    // returns by reference.
    for (const QList<ZvDoutChannelConfig *> *list : {&zv->dout()->lowPower(), &zv->dout()->highPower()}) {
        for (ZvDoutChannelConfig *relay : *list) {
            relay->setEnabled(true);
            relay->setCustomName(QStringLiteral("Relay %1").arg(relay->number()));
            relay->setNormalState(ZvDoutNormalOpStates::normEnergized());
            relay->setLatching(true);
            // For relay n the delay is 250 + n, and the control and reset events are n + 1 and n +
            // 2; relay 0 gets 250, 1 and 2.
            relay->setDelay(250 + relay->number());
            relay->controlEvent()->setValid(true);
            relay->controlEvent()->setEventNum(relay->number() + 1);
            relay->resetEvent()->setValid(true);
            relay->resetEvent()->setEventNum(relay->number() + 2);
        }
    }
    return config;
}

} // namespace ZvImageFixture
