#pragma once

#include "editors/zvmodulemanualaddconfigwidget.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class HLValidityIndicationLineEdit;

// A module by the network name it announces: the name (not empty, at most
// the 64 bytes a module keeps) and the connection time-out. A longer name
// stays as typed, red, and keeps the page from being ok.
class ZvModuleManualAddNetSvcConfigWidget : public ZvModuleManualAddConfigWidget
{
    Q_OBJECT
public:
    explicit ZvModuleManualAddNetSvcConfigWidget(QWidget *parent = nullptr);

    bool isOk() const override;
    std::unique_ptr<XwMeas::DeviceRef> createRef(const XwMeas::DeviceInfo &info) const override;
    bool setFromRef(const XwMeas::DeviceRef &ref) override;
    void saveState() const override;

    HLValidityIndicationLineEdit *nameEdit() const { return m_name; }
    HLNumberEdit *timeoutBox() const { return m_timeout; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();
    void onTextChanged();

    QGroupBox *m_group;
    QLabel *m_nameLabel;
    QLabel *m_timeoutLabel;
    HLValidityIndicationLineEdit *m_name;
    HLNumberEdit *m_timeout;
    bool m_ok = false;
};
