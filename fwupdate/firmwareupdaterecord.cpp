/*
 * Builds the firmware-update offers for connected modules. forDevices picks the newest fitting
 * file for each entry whose live device is a module, and each record fixes its status once, when
 * it is built, from the file's version against the version the module reports. Selection is
 * refused for a record without a file and is signalled only when it changes. Version and serial
 * are read again from the live device on each call, while the display name comes from the document
 * entry taken at construction.
 */
#include "fwupdate/firmwareupdaterecord.h"

#include <memory>

#include "firmware/firmwareversion.h"
#include "fwupdate/firmwarefilesearch.h"
#include "hlconfig/hlconfigdevice.h"
#include "hlconfig/hlconfigdevicestateref.h"
#include "modlink/zvmodule.h"
#include "xwmeas/zvmoduleinfo.h"
#include "xwmeas/zvmoduletypeinfo.h"

namespace {

std::unique_ptr<XwMeas::ZvModuleInfo> moduleInfo(const XwMeas::Device *device)
{
    if (!device)
        return {};
    std::unique_ptr<XwMeas::DeviceInfo> info(device->deviceInfo());
    // The info is released from the base pointer and wrapped again under its derived type; any
    // other kind of info is deleted on return.
    if (auto *zv = dynamic_cast<XwMeas::ZvModuleInfo *>(info.get())) {
        info.release();
        return std::unique_ptr<XwMeas::ZvModuleInfo>(zv);
    }
    return {};
}

} // namespace

FirmwareUpdateRecord::FirmwareUpdateRecord(HLConfigDevice *configDevice, const QSharedPointer<XwMeas::Device> &module,
                                           const FirmwareInfo &fwInfo, const QString &fwFilePath)
    : m_configDevice(configDevice), m_fwInfo(fwInfo), m_module(module), m_fwFilePath(fwFilePath)
{
    // Taken here, on the document's thread: the document's name for the
    // module is the one shown everywhere.
    if (configDevice)
        m_configName = configDevice->displayName();
    // For example, a file of 1.4 against a module of 1.3 gives NewVersion, equal versions give
    // NoUpdate, and an empty path gives NoFile; the status is not computed again later.
    m_status = fwFilePath.isEmpty() ? NoFile : statusFor(fwInfo, moduleVersion());
}

void FirmwareUpdateRecord::setSelected(bool selected)
{
    // A NoFile record stays unselected, and since nothing changes no signal is sent.
    if (m_status == NoFile)
        selected = false;
    if (selected == m_selected)
        return;
    m_selected = selected;
    Q_EMIT selectionStateChanged(selected);
}

XwMeas::ZvModule *FirmwareUpdateRecord::zvModule() const
{
    return qobject_cast<XwMeas::ZvModule *>(m_module.data());
}

QString FirmwareUpdateRecord::moduleVersion() const
{
    const auto info = moduleInfo(m_module.data());
    return info ? info->firmwareVersion() : QString();
}

QString FirmwareUpdateRecord::moduleSerial() const
{
    const auto info = moduleInfo(m_module.data());
    return info ? info->serial() : QString();
}

QString FirmwareUpdateRecord::moduleDisplayName() const
{
    // The document's name wins; the live module's own name is used only when the entry had none.
    if (!m_configName.isEmpty())
        return m_configName;
    XwMeas::ZvModule *module = zvModule();
    return module ? module->displayName() : QString();
}

FirmwareRequirement FirmwareUpdateRecord::requirementFor(const XwMeas::ZvModuleTypeInfo *type)
{
    FirmwareRequirement req;
    req.fwTypes = QStringList{QStringLiteral("main")};
    // A null type gives an empty platform name.
    req.devices = {{type ? type->platformName() : QString(), QString(), -1}};
    return req;
}

int FirmwareUpdateRecord::statusFor(const FirmwareInfo &file, const QString &moduleVersion)
{
    // Only a strictly newer file counts as an update: file 2.0 against module 2.0 gives NoUpdate.
    return compareVersions(file.version, parseVersion(moduleVersion)) > 0 ? NewVersion : NoUpdate;
}

FirmwareUpdateRecords FirmwareUpdateRecord::forDevices(const QList<HLConfigDevice *> &devices,
                                                       const FirmwareFileRecords &files)
{
    FirmwareUpdateRecords records;
    for (HLConfigDevice *device : devices) {
        const QSharedPointer<HLConfigDeviceStateRef> state = device->stateRef();
        const QSharedPointer<XwMeas::Device> live = state ? state->device() : nullptr;
        // Entries with no live device or a device that is not a module get no record, so there can
        // be fewer records than entries.
        if (!qobject_cast<XwMeas::ZvModule *>(live.data()))
            continue;
        const auto info = moduleInfo(live.data());
        const int chosen = FirmwareFileSearch::chooseFile(files, requirementFor(info ? info->moduleType() : nullptr));
        records.append(QSharedPointer<FirmwareUpdateRecord>::create(
            device, live, chosen < 0 ? FirmwareInfo() : files[chosen].info,
            chosen < 0 ? QString() : files[chosen].path));
    }
    return records;
}
