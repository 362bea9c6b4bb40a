#pragma once

#include "editors/zvmodulemanualaddconfigwidget.h"

class QGroupBox;
class QLabel;
class HLIPv4AddrEdit;

// A module by its IP address: an address a module can have (no unspecified,
// broadcast or multicast address) and the connection time-out.
class ZvModuleManualAddIpAddrConfigWidget : public ZvModuleManualAddConfigWidget
{
    Q_OBJECT
public:
    explicit ZvModuleManualAddIpAddrConfigWidget(QWidget *parent = nullptr);

    bool isOk() const override;
    std::unique_ptr<XwMeas::DeviceRef> createRef(const XwMeas::DeviceInfo &info) const override;
    bool setFromRef(const XwMeas::DeviceRef &ref) override;
    void saveState() const override;

    HLIPv4AddrEdit *addressEdit() const { return m_address; }
    HLNumberEdit *timeoutBox() const { return m_timeout; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();
    void updateOk();

    QGroupBox *m_group;
    QLabel *m_addressLabel;
    QLabel *m_timeoutLabel;
    HLIPv4AddrEdit *m_address;
    HLNumberEdit *m_timeout;
    bool m_ok = false;
};
