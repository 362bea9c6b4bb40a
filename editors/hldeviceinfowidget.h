#pragma once

#include <QWidget>

class HLConfigDeviceStateRef;

// A page of the synchronisation dialog's information stack: what is known
// of one detected device of one device type.
class HLDeviceInfoWidget : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;

    virtual void showDevice(const HLConfigDeviceStateRef &state) = 0;
};
