/*
 * Writes the configuration image held in a shared operation record to the record's device, which
 * must be an opened module. It also keeps a commissioning note of the write that carries the
 * record's instance text and image, and it finishes the note with whatever error the steps
 * collected.
 */
#include "devops/zvdevicewritecfgsubtask.h"

#include "devops/zvcommissioningnote.h"
#include "devops/zvdeviceoprecord.h"
#include "modlink/zverrors.h"
#include "modlink/zvmodule.h"

ZvDeviceWriteCfgSubTask::ZvDeviceWriteCfgSubTask(const QSharedPointer<ZvDeviceOpRecord> &record)
    : m_record(record)
{
}

void ZvDeviceWriteCfgSubTask::run(XwError &err)
{
    // The record's device is cast to a module. A device of another class, or an empty pointer,
    // gives null and is reported the same way as a closed module.
    auto *module = qobject_cast<XwMeas::ZvModule *>(m_record->device.data());
    if (!module || !module->isOpened()) {
        err.add(XwMeas::ZvErrors::protocolError(XwMeas::ZvErrors::NotOpened));
        return;
    }
    // The note is built before the type check and the write, so that finish() can record their
    // outcome from err.
    ZvCommissioningRecord note = ZvCommissioningNote::forModule(ZvCommissioningRecord::write(), module);
    note.instance = m_record->instanceText;
    ZvCommissioningNote::setImage(note, m_record->image);
    // Nothing is written to a module of another kind.
    zvCheckModuleType(*module, m_record->configType, err);
    module->writeConfigImage(m_record->image, err);
    ZvCommissioningNote::finish(note, err);
}
