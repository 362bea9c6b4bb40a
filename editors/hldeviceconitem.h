#pragma once

#include <QSharedPointer>

#include "hlconfig/hlconfigdevicestateref.h"
#include "uikit/treeparamsselecteditem.h"

// One device found on the network, as a row of a detected-devices tree.
class HLDeviceConItem : public TreeParamsSelectedItem
{
    Q_OBJECT
public:
    explicit HLDeviceConItem(const QSharedPointer<HLConfigDeviceStateRef> &state)
        : m_state(state)
    {
    }

    QSharedPointer<HLConfigDeviceStateRef> state() const { return m_state; }

private:
    QSharedPointer<HLConfigDeviceStateRef> m_state;
};
