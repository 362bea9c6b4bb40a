/*
 * Fixes the shared interface-settings task to the Write direction, so the record's settings are
 * sent to the module. It exposes the write description and operation id under the opTypeDescr()
 * and opId() names callers use.
 */
#pragma once

#include "devops/zvmoduleifacesettingstask.h"

// "Write module interface settings": writes a module's network settings.
class ZvModuleIfaceSettingsWriteTask : public ZvModuleIfaceSettingsTask
{
    Q_OBJECT
public:
    ZvModuleIfaceSettingsWriteTask(const XwMeas::DeviceRef &ref, const QSharedPointer<Record> &record, bool closeAfter,
                                HLErrorTracker *errors, HLDevicesMonitor *monitor = nullptr)
        : ZvModuleIfaceSettingsTask(Write, ref, record, closeAfter, errors, monitor)
    {
    }

    static const HLOpTypeDescription *opTypeDescr() { return writeOpTypeDescr(); }
    static QString opId() { return writeOpId(); }
};
