#pragma once

#include "editors/hldeviceinfowidget.h"

class QLabel;

// What a detected module says of itself: type, serial number, firmware.
class ZvModuleInfoWidget : public HLDeviceInfoWidget
{
    Q_OBJECT
public:
    explicit ZvModuleInfoWidget(QWidget *parent = nullptr);

    void showDevice(const HLConfigDeviceStateRef &state) override;

    QLabel *typeLabel() const { return m_type; }
    QLabel *serialLabel() const { return m_serial; }
    QLabel *firmwareLabel() const { return m_firmware; }

private:
    QLabel *m_type;
    QLabel *m_serial;
    QLabel *m_firmware;
};
