#pragma once

#include <QSharedPointer>

#include "devops/hldevoneofftask.h"
#include "modlink/zvmoduleifacesettings.h"

class HLOpTypeDescription;

// Reads or writes a module's network interface settings. The record is
// made by the asker; a read fills it only when the module's answer was
// actually decoded (`filled`).
class ZvModuleIfaceSettingsTask : public HLDevOneOffTask
{
    Q_OBJECT
public:
    struct Record
    {
        ZvModuleIfaceSettings settings;
        bool filled = false;
    };
    enum Direction { Read, Write };

    ZvModuleIfaceSettingsTask(Direction direction, const XwMeas::DeviceRef &ref, const QSharedPointer<Record> &record,
                              bool closeAfter, HLErrorTracker *errors, HLDevicesMonitor *monitor = nullptr);

    static const HLOpTypeDescription *readOpTypeDescr();
    static const HLOpTypeDescription *writeOpTypeDescr();
    static QString readOpId() { return QStringLiteral("zv_ifaceset_rd"); }
    static QString writeOpId() { return QStringLiteral("zv_ifaceset_wf"); }

protected:
    void job(XwMeas::Device &device, XwError &err) override;
    QString jobErrorText() const override;
    bool closeAfter() const override { return m_closeAfter; }

private:
    Direction m_direction;
    QSharedPointer<Record> m_record;
    bool m_closeAfter;
};
