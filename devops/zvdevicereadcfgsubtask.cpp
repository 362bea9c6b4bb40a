/*
 * Runs one configuration read against the record's live module, logs it, and stores the JSON form
 * in the record only when the read succeeds.
 */
#include "devops/zvdevicereadcfgsubtask.h"

#include <memory>

#include "devops/zvcommissioningnote.h"
#include "devops/zvdevicereadcfgrecord.h"
#include "modlink/zverrors.h"
#include "modlink/zvmodule.h"
#include "xwmeas/deviceconfig.h"

ZvDeviceReadCfgSubTask::ZvDeviceReadCfgSubTask(const QSharedPointer<ZvDeviceReadCfgRecord> &record)
    : m_record(record)
{
}

void ZvDeviceReadCfgSubTask::run(XwError &err)
{
    auto *module = qobject_cast<XwMeas::ZvModule *>(m_record->device.data());
    if (!module || !module->isOpened()) {
        err.add(XwMeas::ZvErrors::protocolError(XwMeas::ZvErrors::NotOpened));
        return;
    }
    ZvCommissioningRecord note = ZvCommissioningNote::forModule(ZvCommissioningRecord::read(), module);
    note.instance = m_record->instanceText;
    zvCheckModuleType(*module, m_record->configType, err);
    QByteArray image;
    const std::unique_ptr<XwMeas::DeviceConfig> cfg(module->readConfig(err, &image));
    // The image's size and CRC are logged when the read succeeded or brought any bytes, so a
    // partly read image still appears in the log.
    if (err.isSuccess() || !image.isEmpty())
        ZvCommissioningNote::setImage(note, image);
    ZvCommissioningNote::finish(note, err);
    // hasConfig stays false on any error; callers use it to skip the record.
    if (err.isError() || !cfg)
        return;
    m_record->json = cfg->toJson();
    m_record->hasConfig = true;
}
