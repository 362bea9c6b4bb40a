/*
 * Describes the device that a device-tree modification concerns, taken either from a live device
 * or from a bare reference. Such modifications merge only when they concern the same reference.
 */
#include "hlconfig/hldeviceconfigop.h"

#include "hlconfig/hlconfigdevice.h"
#include "hlconfig/hlconfigdevicezv.h"
#include "hlconfig/hldevicepluginregistry.h"
#include "modlink/deviceref.h"

QString HLDeviceConfigOp::Descriptor::text() const
{
    if (!displayName.isEmpty())
        return displayName;
    if (!ref)
        return QString();
    // A module is named as HLConfigDevice::displayName() names it.
    const QString moduleText = HLConfigDeviceZv::deviceTextFor(ref.get());
    // A reference that is not a module falls back to its own display text.
    return moduleText.isEmpty() ? ref->displayText() : moduleText;
}

HLDeviceConfigOp::Descriptor HLDeviceConfigOp::Descriptor::fromDevice(const HLConfigDevice *device)
{
    // The reference is cloned and shared, so the descriptor does not depend on the device's own
    // reference object.
    return {std::shared_ptr<const XwMeas::DeviceRef>(device->reference()->clone()), device->plugin(),
            device->displayName(), device->fullLocationText()};
}

HLDeviceConfigOp::Descriptor HLDeviceConfigOp::Descriptor::fromRef(const XwMeas::DeviceRef &ref)
{
    return {std::shared_ptr<const XwMeas::DeviceRef>(ref.clone()), HLDevicePluginRegistry::findForRef(ref), QString(),
            QString()};
}

bool HLDeviceConfigOp::canMergeWith(const HLConfigModificationOp *previous) const
{
    const auto *prev = dynamic_cast<const HLDeviceConfigOp *>(previous);
    // Both operations need a reference, and the base class's key rule must also hold.
    return prev && HLConfigModificationOp::canMergeWith(previous) && m_desc.ref && prev->m_desc.ref
        && m_desc.ref->sameRef(*prev->m_desc.ref);
}
