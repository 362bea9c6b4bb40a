#pragma once

#include <QList>
#include <QObject>

#include "xwmeas/xwerror.h"

class HLConfigDevice;

// The devices of the document in tree order. The tree, its conflict rules and
// its file form come with the configuration framework; until then it is a
// flat list the shell and its editors can follow.
class HLConfigDevicesCtl : public QObject
{
    Q_OBJECT
public:
    explicit HLConfigDevicesCtl(QObject *parent = nullptr);

    QList<HLConfigDevice *> devices() const { return m_devices; }
    HLConfigDevice *findByInstanceText(const QString &text) const;

    // Takes ownership of `device`.
    void addDevice(HLConfigDevice *device, XwError &err);
    void removeDevice(HLConfigDevice *device, XwError &err);
    void clear();

Q_SIGNALS:
    void deviceAppend(HLConfigDevice *device);
    void deviceAboutToRemove(HLConfigDevice *device);
    void deviceRemoved(HLConfigDevice *device);

private:
    QList<HLConfigDevice *> m_devices;
};
