#pragma once

#include <QPointer>

#include "hlconfig/hlconfigdevice.h"
#include "uikit/treeparamsbaseitem.h"

// One row of the devices tree: a device entry of the document. The entry is
// watched, so a row that outlives its entry shows nothing rather than
// reading freed memory.
class ZvDevicesConfigTreeModelItem : public TreeParamsBaseItem
{
public:
    explicit ZvDevicesConfigTreeModelItem(HLConfigDevice *device)
        : m_key(device)
        , m_device(device)
    {
    }

    HLConfigDevice *device() const { return m_device; }
    // The entry the row was made for, as a key only (never dereferenced).
    const HLConfigDevice *key() const { return m_key; }

private:
    const HLConfigDevice *m_key;
    QPointer<HLConfigDevice> m_device;
};
