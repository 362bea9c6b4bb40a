#pragma once

#include "fwupdate/firmwareupdaterecord.h"
#include "uikit/hldialog.h"

class QAbstractButton;
class QDialogButtonBox;
class QLabel;
class QVBoxLayout;
class FirmwareUpdateRecordsModel;
class TableParamsView;
class TableParamsViewUpdater;
class ZvDevicesConCtrl;

// "Firmware Update": every connected module with the newest firmware file
// that fits it (from the firmware directories, or only the one file given)
// and whether that is an update; the user marks the modules to update. The
// folders searched (or the one file) and the boot utility program that will
// run are shown below the table. Size, table
// layout and marks are remembered.
class FirmwareUpdateDialog : public HLDialog
{
    Q_OBJECT
public:
    FirmwareUpdateDialog(QWidget *parent, ZvDevicesConCtrl *ctrl, const QString &filePath);
    ~FirmwareUpdateDialog() override;

    FirmwareUpdateRecords selectedRecords() const;

    FirmwareUpdateRecordsModel *model() const { return m_model; }
    TableParamsView *view() const { return m_fwRecordsView; }
    QDialogButtonBox *buttonBox() const { return m_buttonBox; }
    QAbstractButton *okButton() const;
    QAbstractButton *clearButton() const { return m_clear; }
    QAbstractButton *selectAllUpgradableButton() const { return m_selectAllUpgradable; }
    QAbstractButton *selectAllButton() const { return m_selectAll; }
    QLabel *programLabel() const { return m_programLbl; }
    QLabel *foldersLabel() const { return m_foldersLbl; }

    // Directory key of a module under "DeviceSelection".
    static QString selectionKey(const QString &refKey);

public Q_SLOTS:
    void updateActionsState();

private:
    void saveState();

    QVBoxLayout *m_verticalLayout;
    TableParamsView *m_fwRecordsView;
    QLabel *m_foldersLbl;
    QLabel *m_programLbl;
    QDialogButtonBox *m_buttonBox;
    QAbstractButton *m_clear;
    QAbstractButton *m_selectAllUpgradable;
    QAbstractButton *m_selectAll;
    FirmwareUpdateRecordsModel *m_model;
    TableParamsViewUpdater *m_updater;
};
