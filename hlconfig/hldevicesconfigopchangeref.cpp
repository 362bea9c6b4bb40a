/*
 * Repoints a device at another reference. The first apply watches the device and the modules that
 * follow it, makes the change, settles the watch and records the configuration changes. A redo or
 * undo swaps the reference and then loads the recorded after or before states.
 */
#include "hlconfig/hldevicesconfigopchangeref.h"

#include <QCoreApplication>

#include "hlconfig/hlconfig.h"
#include "hlconfig/hlconfigdevice.h"
#include "hlconfig/hlconfigdevicesctl.h"
#include "hlconfig/hlerrors.h"
#include "modlink/deviceref.h"

HLDevicesConfigOpChangeRef::HLDevicesConfigOpChangeRef(const HLConfigDevice *device, const XwMeas::DeviceRef &newRef)
    : HLDeviceConfigOp(Descriptor::fromDevice(device))
    , m_new(Descriptor::fromRef(newRef))
{
}

QString HLDevicesConfigOpChangeRef::text() const
{
    const QString from = m_desc.text();
    const QString to = m_new.text();
    // When both descriptors read the same, such as the same module with other reference settings,
    // the reference-config wording is used instead of from/to.
    if (from == to)
        return QCoreApplication::translate("HLDevicesConfigOp", "Change device '%1' reference config'").arg(from);
    return QCoreApplication::translate("HLDevicesConfigOp", "Change device reference from '%1' to '%2'").arg(from, to);
}

static void changeRef(HLConfig *config, const XwMeas::DeviceRef &from, const XwMeas::DeviceRef &to, XwError &err)
{
    HLConfigDevice *device = config->devicesCtl()->findDevice(from);
    if (!device) {
        err.add(HLErrors::error(HLErrors::DeviceNotFound));
        return;
    }
    config->devicesCtl()->changeDeviceRef(device, to, err);
}

void HLDevicesConfigOpChangeRef::apply(HLConfig *config, XwError &err)
{
    if (m_recorded) {
        changeRef(config, *m_desc.ref, *m_new.ref, err);
        HLDeviceConfigWatch::load(config, m_configChanges, true, err);
        return;
    }
    HLDeviceConfigWatch watch;
    // The watch is taken before changeRef, so each recorded before state is the configuration the
    // change starts from.
    watch.watch(config->devicesCtl()->findDevice(*m_desc.ref));
    changeRef(config, *m_desc.ref, *m_new.ref, err);
    watch.settle();
    m_configChanges = watch.takeChanges();
    // A failed first apply stays unrecorded, so the next apply watches and records afresh.
    m_recorded = err.isSuccess();
}

void HLDevicesConfigOpChangeRef::revert(HLConfig *config, XwError &err)
{
    changeRef(config, *m_new.ref, *m_desc.ref, err);
    HLDeviceConfigWatch::load(config, m_configChanges, false, err);
}
