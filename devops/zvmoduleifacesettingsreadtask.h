/*
 * Fixes the shared interface-settings task to the Read direction, so the caller's record is filled
 * from the module. It exposes the read description and operation id under the opTypeDescr() and
 * opId() names that callers use for every task.
 */
#pragma once

#include "devops/zvmoduleifacesettingstask.h"

// "Read module interface settings": reads a module's network settings.
class ZvModuleIfaceSettingsReadTask : public ZvModuleIfaceSettingsTask
{
    Q_OBJECT
public:
    ZvModuleIfaceSettingsReadTask(const XwMeas::DeviceRef &ref, const QSharedPointer<Record> &record, bool closeAfter,
                                HLErrorTracker *errors, HLDevicesMonitor *monitor = nullptr)
        : ZvModuleIfaceSettingsTask(Read, ref, record, closeAfter, errors, monitor)
    {
    }

    static const HLOpTypeDescription *opTypeDescr() { return readOpTypeDescr(); }
    static QString opId() { return readOpId(); }
};
