#pragma once

#include <QList>
#include <QSharedPointer>

#include "editors/zvdevicesconfigtreemodel.h"
#include "hlconfig/hlconfigdevicestateref.h"

// The configured devices of the synchronisation dialog: the entries' tree,
// each row with whether the network showed its device.
class HLDeviceConfigStateModel : public ZvDevicesConfigTreeModel
{
    Q_OBJECT
public:
    enum DetectState { Detected = 0, NotDetected = 1, NotSupported = 2, Ambiguous = 3 };

    explicit HLDeviceConfigStateModel(QObject *parent = nullptr);

    void setDevStateList(const QList<QSharedPointer<HLConfigDeviceStateRef>> &states);
    const QList<QSharedPointer<HLConfigDeviceStateRef>> &devStateList() const { return m_states; }

    int detectState(const HLConfigDevice *device) const;
    // The entries in `state`, in tree order.
    QList<HLConfigDevice *> devicesInState(int state) const;

    static QString stateIcon(int state);
    // Always a text, so that a state is never told by colour alone.
    static QString stateText(int state);
    static QString stateToolTip(int state);

private:
    void refreshAll(TreeParamsBaseItem *item);

    QList<QSharedPointer<HLConfigDeviceStateRef>> m_states;
};
