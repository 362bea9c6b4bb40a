/*
 * Pairs the modules of two documents and compares each pair, listing unpaired modules as present
 * on one side only. Pairing runs three passes of decreasing strictness, each over the modules
 * still unpaired. The result keeps A's order, followed by B's leftovers in B's order.
 */
#include "confdiff/documentdiff.h"

#include <QHash>
#include <QSet>

#include <functional>

#include "confdiff/confdiffrecorder.h"
#include "confdiff/moduleconfigdiff.h"
#include "hlconfig/hlconfig.h"
#include "hlconfig/hlconfigdevice.h"
#include "hlconfig/hlconfigdevicesctl.h"
#include "xwmeas/deviceconfig.h"
#include "xwmeas/zvmoduleconfig.h"

namespace {

using Match = std::function<bool(const HLConfigDevice *, const HLConfigDevice *)>;

// A comparison for a module with no partner, carrying only its names and the side it is on.
ModuleComparison onlyIn(const HLConfigDevice *device, ModuleComparison::Status status)
{
    ModuleComparison comparison;
    comparison.instance = device->instanceText();
    comparison.displayName = device->displayName();
    comparison.status = status;
    return comparison;
}

} // namespace

ModuleComparisons DocumentDiff::compare(const HLConfig &a, const HLConfig &b)
{
    const QList<HLConfigDevice *> listA = a.devicesCtl()->allDevices();
    const QList<HLConfigDevice *> listB = b.devicesCtl()->allDevices();
    QHash<const HLConfigDevice *, const HLConfigDevice *> partner;
    QSet<const HLConfigDevice *> taken;
    // The first pass needs instance text and reference key both, the second the reference key
    // alone, and the third the instance text alone. Stricter passes go first, so a loose match
    // cannot take a module that a strict one would have paired.
    const QList<Match> passes{
        [](const HLConfigDevice *x, const HLConfigDevice *y) {
            return x->instanceText() == y->instanceText() && x->refKey() == y->refKey();
        },
        [](const HLConfigDevice *x, const HLConfigDevice *y) { return x->refKey() == y->refKey(); },
        [](const HLConfigDevice *x, const HLConfigDevice *y) { return x->instanceText() == y->instanceText(); },
    };
    for (const Match &match : passes) {
        for (const HLConfigDevice *x : listA) {
            if (partner.contains(x))
                continue;
            for (const HLConfigDevice *y : listB) {
                // The first free module of B that matches wins, and taken keeps each module of B
                // in at most one pair.
                if (!taken.contains(y) && match(x, y)) {
                    partner.insert(x, y);
                    taken.insert(y);
                    break;
                }
            }
        }
    }

    ModuleComparisons out;
    for (const HLConfigDevice *x : listA) {
        const HLConfigDevice *y = partner.value(x);
        out.append(y ? compareDevices(*x, *y) : onlyIn(x, ModuleComparison::OnlyInA));
    }
    for (const HLConfigDevice *y : listB) {
        if (!taken.contains(y))
            out.append(onlyIn(y, ModuleComparison::OnlyInB));
    }
    return out;
}

ModuleComparison DocumentDiff::compareDevices(const HLConfigDevice &a, const HLConfigDevice &b)
{
    ModuleComparison comparison;
    comparison.instance = a.instanceText();
    comparison.displayName = a.displayName();
    ConfDiffRecorder recorder;
    recorder.text(tr("module name"), a.customName(), b.customName());
    recorder.flag(tr("module enabled"), a.isEnabled(), b.isEnabled());
    recorder.text(tr("address"), a.locationText(), b.locationText());
    const auto *configA = qobject_cast<const XwMeas::ZvModuleConfig *>(a.deviceConfig().data());
    const auto *configB = qobject_cast<const XwMeas::ZvModuleConfig *>(b.deviceConfig().data());
    // Module settings are compared only when both sides cast to ZvModuleConfig; otherwise only
    // name, enabled state and address are recorded.
    if (configA && configB)
        ModuleConfigDiff::compare(*configA, *configB, recorder);
    comparison.differences = recorder.differences();
    comparison.settle();
    return comparison;
}
