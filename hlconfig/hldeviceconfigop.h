#pragma once

#include <QJsonObject>

#include "hlconfig/hlconfigmodificationop.h"

class HLConfigDevice;

// A modification of the device tree, described by the device it concerns.
class HLDeviceConfigOp : public HLConfigModificationOp
{
public:
    struct Descriptor
    {
        QJsonObject ref;
        QString displayName;
        QString locationText;
        // The display name, else the reference's text.
        QString text() const;
        static Descriptor fromDevice(const HLConfigDevice *device);
        static Descriptor fromRef(const QJsonObject &ref);
    };

    bool canMergeWith(const HLConfigModificationOp *previous) const override;

protected:
    explicit HLDeviceConfigOp(const Descriptor &descriptor)
        : m_desc(descriptor)
    {
    }
    Descriptor m_desc;
};
