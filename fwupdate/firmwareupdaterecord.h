#pragma once

#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QString>

#include "firmware/firmwareinfo.h"
#include "firmware/firmwarerequirement.h"
#include "fwupdate/firmwarefilerecord.h"

class HLConfigDevice;

namespace XwMeas {
class Device;
class ZvModule;
class ZvModuleTypeInfo;
}

// One connected module offered for a firmware update: the file chosen for
// it and whether the user marked it. Shared by the dialog's model and the
// updater. GUI thread.
class FirmwareUpdateRecord : public QObject
{
    Q_OBJECT
public:
    enum Status { NewVersion = 0, NoUpdate = 1, NoFile = 2 };

    FirmwareUpdateRecord(HLConfigDevice *configDevice, const QSharedPointer<XwMeas::Device> &module,
                         const FirmwareInfo &fwInfo, const QString &fwFilePath);

    bool selected() const { return m_selected; }
    // A request to select is refused (false) for a module without a file.
    void setSelected(bool selected);
    int status() const { return m_status; }
    HLConfigDevice *configDevice() const { return m_configDevice; }
    const FirmwareInfo &fwInfo() const { return m_fwInfo; }
    QSharedPointer<XwMeas::Device> module() const { return m_module; }
    XwMeas::ZvModule *zvModule() const;
    QString fwFilePath() const { return m_fwFilePath; }

    // What the live module says of itself (empty when it says nothing).
    QString moduleVersion() const;
    QString moduleSerial() const;
    QString moduleDisplayName() const;

    // The firmware a module of `type` takes: its platform, firmware type
    // "main", any revision.
    static FirmwareRequirement requirementFor(const XwMeas::ZvModuleTypeInfo *type);
    // 0 when the file's version is newer than the module's, else 1.
    static int statusFor(const FirmwareInfo &file, const QString &moduleVersion);

    // One record per entry (in order) whose live device is a module, with
    // the newest fitting file of `files`.
    static QList<QSharedPointer<FirmwareUpdateRecord>> forDevices(const QList<HLConfigDevice *> &devices,
                                                                  const FirmwareFileRecords &files);

Q_SIGNALS:
    void selectionStateChanged(bool selected);

private:
    bool m_selected = false;
    int m_status = NoFile;
    HLConfigDevice *m_configDevice;
    QString m_configName;
    FirmwareInfo m_fwInfo;
    QSharedPointer<XwMeas::Device> m_module;
    QString m_fwFilePath;
};

using FirmwareUpdateRecords = QList<QSharedPointer<FirmwareUpdateRecord>>;
