#include "hlconfig/hldeviceconfigop.h"

#include "hlconfig/hlconfigdevice.h"

QString HLDeviceConfigOp::Descriptor::text() const
{
    if (!displayName.isEmpty())
        return displayName;
    HLConfigDevice probe(nullptr, ref);
    return probe.locationText();
}

HLDeviceConfigOp::Descriptor HLDeviceConfigOp::Descriptor::fromDevice(const HLConfigDevice *device)
{
    return {device->devRef(), device->displayName(), device->fullLocationText()};
}

HLDeviceConfigOp::Descriptor HLDeviceConfigOp::Descriptor::fromRef(const QJsonObject &ref)
{
    return {ref, QString(), QString()};
}

bool HLDeviceConfigOp::canMergeWith(const HLConfigModificationOp *previous) const
{
    const auto *prev = dynamic_cast<const HLDeviceConfigOp *>(previous);
    if (!prev || !HLConfigModificationOp::canMergeWith(previous))
        return false;
    HLConfigDevice probe(nullptr, m_desc.ref);
    return probe.sameRef(prev->m_desc.ref);
}
