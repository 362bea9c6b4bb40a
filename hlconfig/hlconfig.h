#pragma once

#include <QByteArray>
#include <QObject>

#include "xwmeas/xwerror.h"

class HLConfigDevicesCtl;

// The configuration document. Its stored objects and JSON envelope come with
// the configuration framework; for now it holds the devices controller and
// answers load and save with an empty document.
class HLConfig : public QObject
{
    Q_OBJECT
public:
    explicit HLConfig(QObject *parent = nullptr);

    HLConfigDevicesCtl *devicesCtl() const { return m_devices; }

    void clear();
    QByteArray saveToBytes(XwError &err) const;
    void loadFromBytes(const QByteArray &data, XwError &err);
    // Missing directories are created; the document is untouched on failure.
    void saveToFile(const QString &path, XwError &err) const;
    void loadFromFile(const QString &path, XwError &err);

Q_SIGNALS:
    void modified();

private:
    HLConfigDevicesCtl *m_devices;
};
