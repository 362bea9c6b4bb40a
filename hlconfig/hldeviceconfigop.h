#pragma once

#include <memory>

#include "hlconfig/hlconfigmodificationop.h"

class HLConfigDevice;
class HLDevicePlugin;

namespace XwMeas {
class DeviceRef;
}

// A modification of the device tree, described by the device it concerns.
class HLDeviceConfigOp : public HLConfigModificationOp
{
public:
    struct Descriptor
    {
        // A copy of the device's reference; never changed once made.
        std::shared_ptr<const XwMeas::DeviceRef> ref;
        const HLDevicePlugin *plugin = nullptr;
        QString displayName;
        QString locationText;
        // The display name, else the reference's text.
        QString text() const;
        static Descriptor fromDevice(const HLConfigDevice *device);
        // The plugin is looked up by the reference's device type.
        static Descriptor fromRef(const XwMeas::DeviceRef &ref);
    };

    bool canMergeWith(const HLConfigModificationOp *previous) const override;

protected:
    explicit HLDeviceConfigOp(const Descriptor &descriptor)
        : m_desc(descriptor)
    {
    }
    Descriptor m_desc;
};
