/*
 * Looks for mistakes in a configuration document. ConfigChecker::check builds a ConfigCheckRun:
 * its constructor indexes the modules by instance text, and run first finds enabled modules that
 * share an address or network name, then walks each enabled module. That walk covers the sensors
 * and measurements of enabled channels, the logic schemes of enabled events, and the event
 * references of enabled relays. Every finding goes through add, which stamps it with the module in
 * m_owner, so module() sets m_owner before any other check of that module. References into other
 * modules are resolved through m_byInstance and through m_measIndex, which is built lazily.
 */
#include "confcheck/configchecker.h"

#include <QHash>
#include <QHostAddress>
#include <QPair>

#include "confdiff/confdiffnames.h"
#include "hlconfig/hlconfig.h"
#include "hlconfig/hlconfigdevice.h"
#include "hlconfig/hlconfigdevicesctl.h"
#include "modlink/zvdevicerefipaddr.h"
#include "modlink/zvdevicerefnetsvc.h"
#include "xwmeas/deviceconfig.h"
#include "xwmeas/unit.h"
#include "xwmeas/units.h"
#include "xwmeas/zvacqchannelconfig.h"
#include "xwmeas/zvacqconfig.h"
#include "xwmeas/zvacqsensorconfig.h"
#include "xwmeas/zvconfig.h"
#include "xwmeas/zvconfighystval.h"
#include "xwmeas/zvconfigrefevent.h"
#include "xwmeas/zvconfigrefmeas.h"
#include "xwmeas/zvdoutchannelconfig.h"
#include "xwmeas/zvdoutchanneltype.h"
#include "xwmeas/zvdoutconfig.h"
#include "xwmeas/zveventconfig.h"
#include "xwmeas/zveventsconfig.h"
#include "xwmeas/zvlogicelementconfig.h"
#include "xwmeas/zvlogicelementconfigmeascond.h"
#include "xwmeas/zvlogicelementtype.h"
#include "xwmeas/zvlogicscheme.h"
#include "xwmeas/zvmeasconfig.h"
#include "xwmeas/zvmeasfilterconfig.h"
#include "xwmeas/zvmeasgroupconfig.h"
#include "xwmeas/zvmeastype.h"
#include "xwmeas/zvsetpointconditiontype.h"
#include "xwmeas/zvsetpointconfig.h"

using namespace XwMeas;

namespace {

// Up to ten significant digits in 'g' form: 0.1 prints as "0.1" and 1e12 as "1e+12".
QString number(double value)
{
    return QString::number(value, 'g', 10);
}

QString withUnit(double value, const Unit *unit)
{
    // With no unit, or a unit without a symbol, the bare number is shown.
    const QString symbol = unit ? unit->symbol() : QString();
    return symbol.isEmpty() ? number(value) : QStringLiteral("%1 %2").arg(number(value), symbol);
}

ZvConfig *zvConfigOf(const HLConfigDevice *device)
{
    // Null when there is no device or no device config; callers then skip the module's contents.
    return device && device->deviceConfig() ? device->deviceConfig()->zvConfig() : nullptr;
}

// The network place of a module, for finding two at the same one: IPv4
// addresses as numbers, network names as DNS compares them (without
// regard to case). Empty when the module has none.
struct Place
{
    QString address;
    QString name;
    bool known = false; // a reference kind that names a place
};

// Only IP-address and network-service references are known. For every other kind, known stays
// false and both strings stay empty, so such modules are never compared or warned about.
Place placeOf(const HLConfigDevice *device)
{
    Place place;
    const DeviceRef *ref = device->reference();
    if (const auto *ip = dynamic_cast<const ZvDeviceRefIpAddr *>(ref)) {
        place.known = true;
        const QHostAddress address = ip->address();
        if (!address.isNull()) {
            bool ok = false;
            const quint32 v4 = address.toIPv4Address(&ok);
            // An IPv4-mapped IPv6 address is reduced to its IPv4 form, so it matches the same
            // address written plainly.
            place.address = ok ? QHostAddress(v4).toString() : address.toString();
        }
    } else if (const auto *svc = dynamic_cast<const ZvDeviceRefNetSvc *>(ref)) {
        place.known = true;
        // Names are case-folded, so two names that differ only in case count as the same place.
        place.name = svc->instanceName().toCaseFolded();
    }
    return place;
}

} // namespace

// One run over a document. Every lookup a reference needs goes through a
// hash made once, so the run is linear in the document's size.
class ConfigCheckRun
{
    // Messages are translated under the ConfigChecker context, the class callers use.
    Q_DECLARE_TR_FUNCTIONS(ConfigChecker)
public:
    explicit ConfigCheckRun(const HLConfig *config);
    ConfigCheckProblems run();

private:
    // The module being checked and its ZvConfig (null when it has none), as set by module().
    struct Owner
    {
        const HLConfigDevice *device;
        const ZvConfig *zv;
    };

    void addresses();
    void module(const HLConfigDevice *device);
    void channel(const ZvAcqChannelConfig *channel);
    void measurement(const ZvMeasConfig *meas);
    void setpoint(const ZvMeasConfig *meas, const ZvSetpointConfig *setpoint);
    void event(const ZvEventConfig *event);
    void measCondition(const ZvEventConfig *event, const ZvLogicElementConfigMeasCond *cond);
    void relay(const ZvDoutChannelConfig *relay);
    void relayEvent(const ZvDoutChannelConfig *relay, const ZvConfigRefEvent *ref, bool control);

    // The module a reference names: its own when the device id is empty.
    const HLConfigDevice *referencedModule(const QString &deviceId) const;
    // Lazy lookup of a measurement by its number within a channel, backed by m_measIndex; null
    // when absent.
    const ZvMeasConfig *measurement(const ZvAcqChannelConfig *channel, int number);

    ConfigCheckProblem &add(ConfigCheckProblem::Severity severity, const char *kind, const QStringList &place,
                            const QString &message, const ConfigCheckTarget &target);

    QList<HLConfigDevice *> m_devices;
    // Keyed by instance text. If two modules share one, the later insert wins.
    QHash<QString, const HLConfigDevice *> m_byInstance;
    // The module that came first at the same address or name.
    QHash<const HLConfigDevice *, const HLConfigDevice *> m_sameAddress;
    QHash<const HLConfigDevice *, const HLConfigDevice *> m_sameName;
    // Measurements by channel and number, made for a channel when a
    // reference first needs it.
    QHash<const ZvAcqChannelConfig *, QHash<int, const ZvMeasConfig *>> m_measIndex;
    // Stays null until module() runs. add dereferences device, so problems can only be added while
    // a module is being checked.
    Owner m_owner{nullptr, nullptr};
    ConfigCheckProblems m_problems;
};

// A null config leaves the device list empty, so run returns no problems.
ConfigCheckRun::ConfigCheckRun(const HLConfig *config)
{
    if (!config)
        return;
    m_devices = config->devicesCtl()->allDevices();
    m_byInstance.reserve(m_devices.size());
    for (const HLConfigDevice *device : std::as_const(m_devices))
        m_byInstance.insert(device->instanceText(), device);
}

ConfigCheckProblems ConfigCheckRun::run()
{
    // Must run before the per-module checks, which read m_sameAddress and m_sameName.
    addresses();
    for (const HLConfigDevice *device : std::as_const(m_devices)) {
        // Disabled modules get no checks of their own, but references to them are still reported,
        // as disabled.
        if (device->isEnabled())
            module(device);
    }
    return m_problems;
}

void ConfigCheckRun::addresses()
{
    // Only enabled modules are indexed. With three modules at one address, the second and third
    // each point to the first, and the first reports nothing.
    QHash<QString, const HLConfigDevice *> firstAt;
    QHash<QString, const HLConfigDevice *> firstNamed;
    for (const HLConfigDevice *device : std::as_const(m_devices)) {
        if (!device->isEnabled())
            continue;
        const Place place = placeOf(device);
        if (!place.address.isEmpty()) {
            if (const HLConfigDevice *first = firstAt.value(place.address))
                m_sameAddress.insert(device, first);
            else
                firstAt.insert(place.address, device);
        }
        if (!place.name.isEmpty()) {
            if (const HLConfigDevice *first = firstNamed.value(place.name))
                m_sameName.insert(device, first);
            else
                firstNamed.insert(place.name, device);
        }
    }
}

ConfigCheckProblem &ConfigCheckRun::add(ConfigCheckProblem::Severity severity, const char *kind,
                                        const QStringList &place, const QString &message,
                                        const ConfigCheckTarget &target)
{
    ConfigCheckProblem problem;
    problem.severity = severity;
    problem.kind = QLatin1String(kind);
    problem.instance = m_owner.device->instanceText();
    problem.module = m_owner.device->displayName();
    problem.place = place;
    problem.message = message;
    problem.target = target;
    m_problems.append(problem);
    return m_problems.last();
}

void ConfigCheckRun::module(const HLConfigDevice *device)
{
    m_owner = {device, zvConfigOf(device)};
    const Place place = placeOf(device);
    // A reference of a kind that carries a place, but with neither an address nor a name, gets a
    // warning.
    if (place.known && place.address.isEmpty() && place.name.isEmpty()) {
        add(ConfigCheckProblem::Warning, ConfigCheckKind::NoAddress, {},
            tr("The module has no address: it cannot be reached"), {});
    }
    if (const HLConfigDevice *first = m_sameAddress.value(device)) {
        add(ConfigCheckProblem::Error, ConfigCheckKind::DuplicateAddress, {},
            tr("Module %1 (%2) has the same address %3")
                .arg(first->instanceText(), first->displayName(), placeOf(device).address),
            {});
    }
    if (const HLConfigDevice *first = m_sameName.value(device)) {
        // The name is shown as written, not case-folded.
        const auto *svc = dynamic_cast<const ZvDeviceRefNetSvc *>(device->reference());
        add(ConfigCheckProblem::Error, ConfigCheckKind::DuplicateName, {},
            tr("Module %1 (%2) has the same network name \"%3\"")
                .arg(first->instanceText(), first->displayName(), svc ? svc->instanceName() : QString()),
            {});
    }
    const ZvConfig *zv = m_owner.zv;
    // A module without a ZvConfig gets only the address checks.
    if (!zv)
        return;
    for (const ZvAcqChannelConfig *ch : zv->acq()->channels()) {
        if (ch->isEnabled())
            channel(ch);
    }
    for (const ZvEventConfig *ev : zv->events()->events()) {
        if (ev->isEnabled())
            event(ev);
    }
    // The order of the Discrete outputs tab: low-power relays first.
    for (const ZvDoutChannelConfig *r : zv->dout()->lowPower() + zv->dout()->highPower()) {
        if (r->isEnabled())
            relay(r);
    }
}

void ConfigCheckRun::channel(const ZvAcqChannelConfig *channel)
{
    // A reversed valid range is an error; both limits are shown in volts.
    if (const ZvAcqSensorConfig *sensor = channel->sensor(); sensor && sensor->validMin() > sensor->validMax()) {
        ConfigCheckTarget target;
        target.editor = ConfigCheckTarget::Sensor;
        target.field = ConfigCheckTarget::ValidMin;
        target.channel = channel->number();
        const Unit *volts = Units::Voltage::V();
        add(ConfigCheckProblem::Error, ConfigCheckKind::RangeOrder, {ConfDiffNames::channel(channel), tr("Sensor")},
            tr("Min valid %1 is above max valid %2")
                .arg(withUnit(sensor->validMin(), volts), withUnit(sensor->validMax(), volts)),
            target);
    }
    // Every group of an enabled channel is walked; the groups are not filtered.
    for (const ZvMeasGroupConfig *group : channel->groups()) {
        for (const ZvMeasConfig *meas : group->measurements())
            measurement(meas);
    }
}

void ConfigCheckRun::measurement(const ZvMeasConfig *meas)
{
    const QStringList where{ConfDiffNames::channel(meas->channel()), ConfDiffNames::measurement(meas)};
    ConfigCheckTarget target;
    target.editor = ConfigCheckTarget::Measurement;
    target.channel = meas->channel()->number();
    target.measurement = meas->number();
    const ZvMeasFilterConfig *hp = meas->highPass();
    const ZvMeasFilterConfig *lp = meas->lowPass();
    // Applies only when both filters exist and are enabled. Equal frequencies count as an error:
    // 100 Hz high-pass with 100 Hz low-pass is reported.
    if (hp && lp && hp->isEnabled() && lp->isEnabled() && hp->frequency() >= lp->frequency()) {
        target.field = ConfigCheckTarget::HighPass;
        const Unit *hz = Units::Frequency::Hz();
        add(ConfigCheckProblem::Error, ConfigCheckKind::FilterOrder, where,
            tr("The high-pass filter %1 is not below the low-pass filter %2")
                .arg(withUnit(hp->frequency(), hz), withUnit(lp->frequency(), hz)),
            target);
    }
    // Only a strictly reversed range is reported; equal limits pass.
    if (meas->minValue() > meas->maxValue()) {
        target.field = ConfigCheckTarget::Minimum;
        add(ConfigCheckProblem::Error, ConfigCheckKind::RangeOrder, where,
            tr("The minimum %1 is above the maximum %2")
                .arg(withUnit(meas->minValue(), meas->unit()), withUnit(meas->maxValue(), meas->unit())),
            target);
    }
    // The alert and danger setpoints go through the same check.
    setpoint(meas, meas->alert());
    setpoint(meas, meas->danger());
}

void ConfigCheckRun::setpoint(const ZvMeasConfig *meas, const ZvSetpointConfig *setpoint)
{
    const ZvSetpointConditionType *cond = setpoint ? setpoint->condType() : nullptr;
    // Only a band (in or out of it) compares both levels.
    if (!cond || !cond->usesUpper() || !cond->usesUnder())
        return;
    const double under = setpoint->under()->value();
    const double upper = setpoint->upper()->value();
    // Under must be strictly below upper: under 5 with upper 5 is reported.
    if (under < upper)
        return;
    ConfigCheckTarget target;
    target.editor = ConfigCheckTarget::Setpoint;
    target.channel = meas->channel()->number();
    target.measurement = meas->number();
    target.setpoint = setpoint->index();
    // Any index other than Alert is named as the danger setpoint.
    const QString name = setpoint->index() == ZvSetpointConfig::Alert ? tr("Alert setpoint") : tr("Danger setpoint");
    add(ConfigCheckProblem::Error, ConfigCheckKind::SetpointOrder,
        {ConfDiffNames::channel(meas->channel()), ConfDiffNames::measurement(meas), name},
        tr("The under level %1 is not below the upper level %2 (%3)")
            .arg(withUnit(under, meas->unit()), withUnit(upper, meas->unit()), cond->displayName()),
        target);
}

void ConfigCheckRun::event(const ZvEventConfig *event)
{
    const QString eventName = ConfDiffNames::event(event);
    ConfigCheckTarget target;
    target.editor = ConfigCheckTarget::Event;
    target.event = event->number();
    const ZvLogicElementConfig *base = event->scheme()->baseElement();
    if (!base) {
        // The event's own input, where the editor starts a scheme.
        target.input = 0;
        add(ConfigCheckProblem::Warning, ConfigCheckKind::SchemeEmpty, {eventName},
            tr("The event's logic scheme has no elements: the event never occurs"), target);
        return;
    }
    // Pre-order with an explicit stack: a scheme read from a file may be
    // tens of thousands of elements deep. Inputs are pushed last first, so
    // they come out in input order.
    QList<const ZvLogicElementConfig *> stack{base};
    while (!stack.isEmpty()) {
        const ZvLogicElementConfig *element = stack.takeLast();
        // Measurement conditions are leaves here; their inputs are not walked.
        if (const auto *cond = qobject_cast<const ZvLogicElementConfigMeasCond *>(element)) {
            measCondition(event, cond);
            continue;
        }
        const QList<ZvLogicElementConfig *> &inputs = element->inputs();
        // Each empty input slot is reported, shown 1-based: slot 0 reads "Input 1", while
        // open.input keeps the 0-based index for the editor.
        for (qsizetype k = 0; k < inputs.size(); ++k) {
            if (inputs.at(k))
                continue;
            ConfigCheckTarget open = target;
            open.element = element->id();
            open.input = int(k);
            add(ConfigCheckProblem::Error, ConfigCheckKind::SchemeOpenInput, {eventName, element->type()->displayName()},
                tr("Input %1 of %2 is not connected").arg(k + 1).arg(element->type()->displayName()), open);
        }
        // With inputs A and B, B is pushed first, so takeLast yields A before B.
        for (qsizetype k = inputs.size() - 1; k >= 0; --k) {
            if (inputs.at(k))
                stack.append(inputs.at(k));
        }
    }
}

const HLConfigDevice *ConfigCheckRun::referencedModule(const QString &deviceId) const
{
    // An empty id means the module being checked; an unknown instance gives null.
    return deviceId.isEmpty() ? m_owner.device : m_byInstance.value(deviceId);
}

const ZvMeasConfig *ConfigCheckRun::measurement(const ZvAcqChannelConfig *channel, int number)
{
    // Built once per channel across all its groups. When two measurements share a number, the
    // first one found is kept.
    auto it = m_measIndex.find(channel);
    if (it == m_measIndex.end()) {
        QHash<int, const ZvMeasConfig *> byNumber;
        for (const ZvMeasGroupConfig *group : channel->groups()) {
            for (const ZvMeasConfig *meas : group->measurements()) {
                if (!byNumber.contains(meas->number()))
                    byNumber.insert(meas->number(), meas);
            }
        }
        it = m_measIndex.insert(channel, byNumber);
    }
    return it->value(number);
}

void ConfigCheckRun::measCondition(const ZvEventConfig *event, const ZvLogicElementConfigMeasCond *cond)
{
    const ZvConfigRefMeas *ref = cond->measRef();
    QString element = cond->type()->displayName();
    // Checks run in order: unbound, missing module, disabled module, missing channel, missing
    // measurement, type mismatch, then disabled channel. Every failing check but the last stops
    // the chain.
    if (ref->isValid())
        element += QLatin1Char(' ') + ref->displayText();
    const QStringList where{ConfDiffNames::event(event), element};
    ConfigCheckTarget target;
    target.editor = ConfigCheckTarget::Event;
    target.event = event->number();
    target.element = cond->id();
    if (!ref->isValid()) {
        add(ConfigCheckProblem::Error, ConfigCheckKind::UnboundReference, where,
            tr("The condition names no measurement"), target);
        return;
    }
    const HLConfigDevice *module = referencedModule(ref->deviceId());
    if (!module) {
        add(ConfigCheckProblem::Error, ConfigCheckKind::ReferenceToMissingModule, where,
            tr("The condition names module %1, which is not in the configuration").arg(ref->deviceId()), target);
        return;
    }
    if (!module->isEnabled()) {
        add(ConfigCheckProblem::Warning, ConfigCheckKind::ReferenceToDisabled, where,
            tr("The condition names a measurement of module %1 (%2), which is disabled")
                .arg(module->instanceText(), module->displayName()),
            target);
        return;
    }
    const ZvConfig *zv = zvConfigOf(module);
    const ZvAcqChannelConfig *channel = zv ? zv->acq()->channel(ref->channel()) : nullptr;
    // Channel numbers are shown 1-based: reference channel 0 reads "Channel 1".
    const QString channelText = tr("Channel %1").arg(ref->channel() + 1);
    // A reference into another module gets that module's id in parentheses; a reference to its own
    // module gets nothing.
    const QString inModule = ref->deviceId().isEmpty() ? QString() : QStringLiteral(" (%1)").arg(ref->deviceId());
    if (!channel) {
        add(ConfigCheckProblem::Error, ConfigCheckKind::UnboundReference, where,
            tr("The condition names %1%2, which does not exist").arg(channelText, inModule), target);
        return;
    }
    const ZvMeasConfig *meas = measurement(channel, ref->measNum());
    if (!meas) {
        add(ConfigCheckProblem::Error, ConfigCheckKind::UnboundReference, where,
            tr("The condition names measurement %1 of %2%3, which does not exist")
                .arg(ref->measNum() + 1)
                .arg(ConfDiffNames::channel(channel), inModule),
            target);
        return;
    }
    // The rule the document binds by (a reference of unknown type goes by
    // its number alone).
    const ZvMeasType *wanted = ref->measType();
    if (!ref->matchesType(meas->type())) {
        add(ConfigCheckProblem::Error, ConfigCheckKind::ReferenceKindMismatch, where,
            tr("The condition names a measurement of type %1, but measurement %2 of %3%4 is %5")
                .arg(wanted->displayName())
                .arg(ref->measNum() + 1)
                .arg(ConfDiffNames::channel(channel), inModule, meas->type()->displayName()),
            target);
        return;
    }
    // A disabled channel is only a warning. It is tested last because the measurement index also
    // covers disabled channels.
    if (!channel->isEnabled()) {
        add(ConfigCheckProblem::Warning, ConfigCheckKind::ReferenceToDisabled, where,
            tr("The condition names %1 of %2%3, which is disabled")
                .arg(ConfDiffNames::measurement(meas), ConfDiffNames::channel(channel), inModule),
            target);
    }
}

void ConfigCheckRun::relay(const ZvDoutChannelConfig *relay)
{
    // The control event is checked before the reset event, so the problems keep that order.
    relayEvent(relay, relay->controlEvent(), true);
    relayEvent(relay, relay->resetEvent(), false);
}

void ConfigCheckRun::relayEvent(const ZvDoutChannelConfig *relay, const ZvConfigRefEvent *ref, bool control)
{
    // A reference that is not valid is an event not chosen: nothing to check.
    if (!ref->isValid())
        return;
    // A relay reference is not walked beyond the event it names; the event's own scheme is checked
    // under event().
    const QStringList where{ConfDiffNames::relay(relay), control ? tr("Control event") : tr("Reset event")};
    ConfigCheckTarget target;
    target.editor = ConfigCheckTarget::Relay;
    target.field = control ? ConfigCheckTarget::ControlEvent : ConfigCheckTarget::ResetEvent;
    // Records which relay list (high or low power) the editor should open.
    target.highPowerRelay = relay->kind() == ZvDoutChannelTypes::relayHP();
    target.relay = relay->number();
    const HLConfigDevice *module = referencedModule(ref->deviceId());
    if (!module) {
        add(ConfigCheckProblem::Error, ConfigCheckKind::ReferenceToMissingModule, where,
            tr("The relay names an event of module %1, which is not in the configuration").arg(ref->deviceId()),
            target);
        return;
    }
    if (!module->isEnabled()) {
        add(ConfigCheckProblem::Warning, ConfigCheckKind::ReferenceToDisabled, where,
            tr("The relay names an event of module %1 (%2), which is disabled")
                .arg(module->instanceText(), module->displayName()),
            target);
        return;
    }
    const ZvConfig *zv = zvConfigOf(module);
    // Checks run in order: missing module, disabled module, missing event, then disabled event.
    // The first three stop the chain.
    const ZvEventConfig *event = zv ? zv->events()->event(ref->eventNum()) : nullptr;
    const QString inModule = ref->deviceId().isEmpty() ? QString() : QStringLiteral(" (%1)").arg(ref->deviceId());
    if (!event) {
        add(ConfigCheckProblem::Error, ConfigCheckKind::UnboundReference, where,
            tr("The relay names %1%2, which does not exist").arg(tr("Event %1").arg(ref->eventNum() + 1), inModule),
            target);
        return;
    }
    // A disabled event is only a warning, with a kind of its own for relays.
    if (!event->isEnabled()) {
        add(ConfigCheckProblem::Warning, ConfigCheckKind::RelayDisabledEvent, where,
            tr("The relay is switched by %1%2, which is disabled").arg(ConfDiffNames::event(event), inModule), target);
    }
}

ConfigCheckProblems ConfigChecker::check(const HLConfig *config)
{
    // Each call makes a fresh run, so no indexes or problems carry over between documents.
    return ConfigCheckRun(config).run();
}
