#pragma once

#include <QWidget>

#include <memory>

class QComboBox;
class QLabel;
class QStackedWidget;
class ZvModuleManualAddConfigWidget;
class ZvModuleManualAddIpAddrConfigWidget;
class ZvModuleManualAddNetSvcConfigWidget;

namespace XwMeas {
class DeviceInfo;
class DeviceRef;
}

// The module family's page of the manual add/change dialog: the connection
// method ("net_svc" by network name, "eth_ip" by IP address) and its
// parameters. The chosen method is kept as "ConMethod" in the user-interface
// state under this class's name.
class ZvModuleManualAddWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ZvModuleManualAddWidget(QWidget *parent = nullptr);

    static QString netSvcId() { return QStringLiteral("net_svc"); }
    static QString ipAddrId() { return QStringLiteral("eth_ip"); }

    QString methodId() const;
    void setMethodId(const QString &id);
    bool isParamsValid() const;
    // A new reference with `info`, or null while the parameters are not valid.
    std::unique_ptr<XwMeas::DeviceRef> createRef(const XwMeas::DeviceInfo &info) const;
    // Shows the reference's method and parameters.
    void setFromRef(const XwMeas::DeviceRef &ref);
    // The method and the parameters become the next dialog's start.
    void saveState() const;

    QComboBox *methodCombo() const { return m_method; }
    ZvModuleManualAddNetSvcConfigWidget *netSvcWidget() const { return m_netSvc; }
    ZvModuleManualAddIpAddrConfigWidget *ipAddrWidget() const { return m_ipAddr; }

Q_SIGNALS:
    void paramsStateChanged(bool valid);

protected:
    void changeEvent(QEvent *event) override;

private:
    ZvModuleManualAddConfigWidget *current() const;
    void onMethodChanged(int index);
    void onOkStateChanged();
    void retranslateUi();

    QLabel *m_methodLabel;
    QComboBox *m_method;
    QStackedWidget *m_stack;
    ZvModuleManualAddNetSvcConfigWidget *m_netSvc;
    ZvModuleManualAddIpAddrConfigWidget *m_ipAddr;
    bool m_valid = false;
};
