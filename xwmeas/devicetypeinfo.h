#pragma once

#include <QString>

namespace XwMeas {

// The type of a device. Types are shared singletons: they are never copied
// or deleted by those who point at them.
class DeviceTypeInfo
{
public:
    virtual QString typeName() const = 0;
    virtual QString modificationName() const { return typeName(); }
    // How many child devices a device of this type holds (modules hold none).
    virtual int childSlotCount() const { return 0; }
    // Types are shared, so a "copy" is the object itself.
    virtual const DeviceTypeInfo *clone() const { return this; }
    virtual ~DeviceTypeInfo() = default;

protected:
    DeviceTypeInfo() = default;
    DeviceTypeInfo(const DeviceTypeInfo &) = delete;
    DeviceTypeInfo &operator=(const DeviceTypeInfo &) = delete;
};

} // namespace XwMeas
