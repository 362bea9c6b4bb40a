#pragma once

#include "fwupdate/firmwareupdaterecord.h"
#include "uikit/tableparamsmodel.h"

// The modules offered for a firmware update, one row per record: Sel,
// "Update availability", "Module", "Current version", "Available version".
// Holds the records through shared pointers. GUI thread.
class FirmwareUpdateRecordsModel : public TableParamsModel<FirmwareUpdateRecord>
{
    Q_OBJECT
public:
    explicit FirmwareUpdateRecordsModel(QObject *parent = nullptr);

    void setRecords(const FirmwareUpdateRecords &records);
    const FirmwareUpdateRecords &sharedRecords() const { return m_shared; }
    // The marked records, in model order.
    FirmwareUpdateRecords selectedRecords() const;

Q_SIGNALS:
    void recordSelectionChanged();

public Q_SLOTS:
    void clearSelection();
    void selectAll();
    void selectAllUpgradable();
    void onRecSelChanged();

private:
    FirmwareUpdateRecords m_shared;
};
