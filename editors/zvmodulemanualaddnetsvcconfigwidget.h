#pragma once

#include "editors/zvmodulemanualaddconfigwidget.h"

class QGroupBox;
class QLabel;
class QLineEdit;

// A module by the network name it announces: the name (not empty, at most
// 64 characters) and the connection time-out.
class ZvModuleManualAddNetSvcConfigWidget : public ZvModuleManualAddConfigWidget
{
    Q_OBJECT
public:
    explicit ZvModuleManualAddNetSvcConfigWidget(QWidget *parent = nullptr);

    bool isOk() const override;
    std::unique_ptr<XwMeas::DeviceRef> createRef(const XwMeas::DeviceInfo &info) const override;
    bool setFromRef(const XwMeas::DeviceRef &ref) override;
    void saveState() const override;

    QLineEdit *nameEdit() const { return m_name; }
    QSpinBox *timeoutBox() const { return m_timeout; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();
    void onTextChanged();

    QGroupBox *m_group;
    QLabel *m_nameLabel;
    QLabel *m_timeoutLabel;
    QLineEdit *m_name;
    QSpinBox *m_timeout;
    bool m_ok = false;
};
