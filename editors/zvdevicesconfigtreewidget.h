#pragma once

#include <QPointer>
#include <QWidget>

class QStandardItemModel;
class QTreeView;
class HLConfigDevice;
#include "hlconfig/hlconfigdevicesctl.h"

// The Devices tab: the configured modules as a tree. Adding, changing and
// removing modules and their live columns come with the Devices tab; for now
// it lists the entries of the devices controller.
class ZvDevicesConfigTreeWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ZvDevicesConfigTreeWidget(QWidget *parent = nullptr);

    void setDevicesCtl(HLConfigDevicesCtl *devicesCtl, bool editable = true);
    HLConfigDevicesCtl *devicesCtl() const { return m_devicesCtl; }
    QTreeView *view() const { return m_view; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void rebuild();

    QPointer<HLConfigDevicesCtl> m_devicesCtl;
    bool m_editable = true;
    QTreeView *m_view;
    QStandardItemModel *m_model;
};
