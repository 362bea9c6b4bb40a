#pragma once

#include <QMutex>
#include <QSharedPointer>
#include <QString>

#include "devops/hldevoneofftask.h"

class HLOpTypeDescription;

// Checks that a module can be opened ("Check device connection").
class HLDevCheckConnectionTask : public HLDevOneOffTask
{
    Q_OBJECT
public:
    // What the check found, read by the asker after the finish.
    struct Result
    {
        QString serial;
        QString typeName;
    };

    HLDevCheckConnectionTask(const XwMeas::DeviceRef &ref, HLErrorTracker *errors,
                             const QSharedPointer<Result> &result = {}, HLDevicesMonitor *monitor = nullptr);

    static const HLOpTypeDescription *opTypeDescr();
    static QString opId() { return QStringLiteral("hl_devref_check_con"); }

protected:
    void job(XwMeas::Device &device, XwError &err) override;
    QString jobErrorText() const override;

private:
    QSharedPointer<Result> m_result;
};
