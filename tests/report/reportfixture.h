/*
 * Builds the two-module HLConfig document that the report tests render, and gives the values the
 * report is expected to show for it. fillTwoModules adds each module by its reference and loads
 * the full image fixture for its type. It then overwrites every setpoint with levels from level(),
 * so that each expected table row is unique. serial() and crc32() give the serial and checksum
 * text for a module. Tests pass the same module index to serial, level and setDistinctSetpoints,
 * so every expected value can be recomputed from that index alone.
 */
#pragma once

#include <QByteArray>
#include <QList>

#include "hlconfig/hlconfig.h"
#include "hlconfig/hlconfigdevice.h"
#include "hlconfig/hlconfigdevicesctl.h"
#include "modlink/zvconfigimage.h"
#include "modlink/zvcrc32.h"
#include "tests/hlconfig/hlconfigfixture.h"
#include "tests/modlink/zvconfigimagefixture.h"
#include "xwmeas/zvconfighystval.h"
#include "xwmeas/zvsetpointconditiontype.h"
#include "xwmeas/zvsetpointconfig.h"

// The documents the report tests describe.
namespace ReportFixture {

// Valid indexes are 0 and 1 only. The array has two entries and the index is not checked, so the
// module indexes of fillTwoModules' loop are the only safe arguments.
inline const QString &serial(int module)
{
    static const QString serials[] = {QStringLiteral("RPT-0001"), QStringLiteral("RPT-0002")};
    return serials[module];
}

// Levels no two setpoints of the document share: module 1, channel 2,
// measurement 3 has alert upper 123.25 and danger under 123.5, upper 173.75.
inline double level(int module, int channel, int meas)
{
    // For module 0, channel 1, measurement 2, the base is 12. Bases stay distinct only while
    // channel and measurement numbers are below 10: channel 1, measurement 10 and channel 2,
    // measurement 0 both give 20.
    return 100.0 * module + 10.0 * channel + meas;
}

inline void setDistinctSetpoints(XwMeas::ZvModuleConfig &config, int module)
{
    using namespace XwMeas;
    for (ZvAcqChannelConfig *ch : config.zvConfig()->acq()->channels()) {
        for (ZvMeasConfig *m : ch->measurements()) {
            const double base = level(module, ch->number(), m->number());
            // Alert fires above base + 0.25 with 0.5 hysteresis. Danger is an out-of-band window
            // from base + 0.5 to base + 50.75. For base 12 these are 12.25, 12.5 and 62.75.
            m->alert()->setCondType(ZvSetpointConditionTypes::above());
            m->alert()->upper()->setValue(base + 0.25);
            m->alert()->upper()->setHysteresis(0.5);
            m->danger()->setCondType(ZvSetpointConditionTypes::outOfBand());
            m->danger()->under()->setValue(base + 0.5);
            m->danger()->upper()->setValue(base + 50.75);
        }
    }
}

// A fully configured TM-62 by address and a PX-30E by network name, with
// serials; channel 3 of the second module is disabled.
inline void fillTwoModules(HLConfig &doc, XwError &err)
{
    // Only the first module is given a firmware version; the HTML test expects the second to show
    // "not known".
    const XwMeas::ZvDeviceRefIpAddr first(XwMeas::ZvModuleInfo(moduleType(2), serial(0), QStringLiteral("1.5")),
                                          QHostAddress(QStringLiteral("127.0.0.250")));
    const XwMeas::ZvDeviceRefNetSvc second(
        XwMeas::ZvModuleInfo(XwMeas::moduleTypeFor(4, 1, 3, 0), serial(1)), QStringLiteral("pump-2"));
    const QList<const XwMeas::DeviceRef *> refs{&first, &second};
    for (int i = 0; i < refs.size(); ++i) {
        // On a null device the function stops at once and leaves err as addDevice set it, so the
        // caller must check err before using the document.
        HLConfigDevice *device = doc.devicesCtl()->addDevice(*refs.at(i), err);
        if (!device)
            return;
        auto *config = qobject_cast<XwMeas::ZvModuleConfig *>(device->deviceConfig().data());
        const auto *type = static_cast<const XwMeas::ZvModuleTypeInfo *>(refs.at(i)->info()->type());
        // The full fixture is loaded first so that setDistinctSetpoints then overwrites its
        // setpoints; swapping the two calls would lose the distinct levels.
        config->loadConfig(ZvImageFixture::full(type)->toJson());
        // i is the module index, the same one the tests later pass to level() to recompute the
        // expected levels.
        setDistinctSetpoints(*config, i);
        // Channel number 2 is the one the report lists as channel 3, since the report numbers from
        // 1.
        if (i == 1)
            config->zvConfig()->acq()->channel(2)->setEnabled(false);
    }
    // Only the first module gets a custom name; the second keeps its default display name.
    doc.devicesCtl()->allDevices().constFirst()->setCustomName(QStringLiteral("Main pump"));
}

// What the report must name as the module's checksum.
inline QString crc32(const HLConfigDevice &device)
{
    QByteArray image;
    XwError err;
    encodeConfigImage(*qobject_cast<const XwMeas::ZvModuleConfig *>(device.deviceConfig().data()), image, err);
    // The checksum is printed as eight lower-case hex digits, zero-padded on the left: 0x1a2b
    // gives 00001a2b.
    return QStringLiteral("%1").arg(ZvCrc32::of(image), 8, 16, QLatin1Char('0'));
}

} // namespace ReportFixture
