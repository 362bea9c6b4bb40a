#pragma once

#include <QDeadlineTimer>
#include <QList>
#include <QObject>
#include <QSharedPointer>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

#include "devops/hldevicestate.h"
#include "modlink/deviceref.h"

// One request to the device monitor to open a set of devices for a one-off
// job. The worker that asks emits the monitor's openDevsRequested with the
// context and blocks in waitStates(); the monitor answers with setStates(),
// one state per reference, in the order of the references. Shared as
// QSharedPointer<HLDevicesOpenContext>.
class HLDevicesOpenContext : public QObject
{
    Q_OBJECT

public:
    // Long enough for any open the monitor runs for the request: every open
    // ends within its reference's connection time-out.
    static constexpr int DefaultWaitMs = 30000;

    // Keeps copies of the references, so the caller's may go at once.
    explicit HLDevicesOpenContext(const QList<const XwMeas::DeviceRef *> &refs, QObject *parent = nullptr);
    ~HLDevicesOpenContext() override;

    QList<const XwMeas::DeviceRef *> refs() const;
    QList<QSharedPointer<HLDeviceState>> states() const;
    bool isDone() const;

    // Blocks until the monitor has answered or the deadline has passed, and
    // returns the states. At the deadline, each reference gets a state with
    // a copy of the reference, no device and the error -303 "Specified device
    // is not found", and a later answer is refused.
    QList<QSharedPointer<HLDeviceState>> waitStates(QDeadlineTimer deadline = QDeadlineTimer(DefaultWaitMs));

Q_SIGNALS:
    void finished();

public Q_SLOTS:
    // The first answer counts: false (and nothing changes) when the context
    // is already done, so that the monitor can take back what it opened.
    bool setStates(QList<QSharedPointer<HLDeviceState>> devstates);

private:
    std::vector<std::unique_ptr<XwMeas::DeviceRef>> m_refs;
    QList<QSharedPointer<HLDeviceState>> m_states;
    bool m_done = false;
    // Standard primitives rather than QMutex/QWaitCondition: the wait's
    // unlock and relock then happen in code a thread checker can follow.
    mutable std::mutex m_mutex;
    std::condition_variable m_wait;
};

Q_DECLARE_METATYPE(QSharedPointer<HLDevicesOpenContext>)
