#pragma once

#include <QList>
#include <QPointer>

#include "uikit/hldialog.h"

class QAbstractButton;
class QDialogButtonBox;
class QStandardItem;
class QStandardItemModel;
class QTableView;
#include "hlconfig/hlconfigdevice.h"
class HLConfigDevicesCtl;

// "Modules Selection": marks the modules an operation is to act on. The
// marks, the size and the table layout are remembered, whether the dialog
// was accepted or not.
class ZvDevicesSelectionDialog : public HLDialog
{
    Q_OBJECT
public:
    ZvDevicesSelectionDialog(QWidget *parent, HLConfigDevicesCtl *devicesCtl);
    ~ZvDevicesSelectionDialog() override;

    // The marked devices, in tree order.
    QList<HLConfigDevice *> selectedDevices() const;

    QTableView *view() const { return m_view; }
    QDialogButtonBox *buttonBox() const { return m_buttons; }
    QAbstractButton *okButton() const;
    QAbstractButton *clearButton() const { return m_clear; }
    QAbstractButton *selectAllButton() const { return m_selectAll; }

public Q_SLOTS:
    // Refused while nothing is marked, whichever way it is asked for.
    void accept() override;
    void clearSelection();
    void selectAll();

private:
    void setAllMarks(Qt::CheckState state);
    void updateOkState();
    void saveState();

    QStandardItemModel *m_model;
    QTableView *m_view;
    QDialogButtonBox *m_buttons;
    QAbstractButton *m_clear;
    QAbstractButton *m_selectAll;
    QList<QPointer<HLConfigDevice>> m_devices;
    QStringList m_keys;
};
