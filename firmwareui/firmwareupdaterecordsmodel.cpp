/*
 * Keeps the update records alive through shared pointers while the table base works on raw
 * pointers, and turns a record's selection change into a row refresh plus
 * recordSelectionChanged(). Replacing the list must go through setRecords so that the signal
 * connections follow the records. The clear and select slots only set marks on the records; the
 * table follows through onRecSelChanged when a record signals its change.
 */
#include "firmwareui/firmwareupdaterecordsmodel.h"

#include "firmwareui/firmwareupdaterecordsmodelparams.h"

FirmwareUpdateRecordsModel::FirmwareUpdateRecordsModel(QObject *parent)
    : TableParamsModel<FirmwareUpdateRecord>(parent)
{
    // Column order is the order of these calls: the mark first, then status, module, current and
    // available version.
    addParameter(new FirmwareUpdateRecordsModelParamSelected);
    addParameter(new FirmwareUpdateRecordsModelParamUpdateStatus);
    addParameter(new FirmwareUpdateRecordsModelParamModule);
    addParameter(new FirmwareUpdateRecordsModelParamCurVersion);
    addParameter(new FirmwareUpdateRecordsModelParamAvVersion);
}

void FirmwareUpdateRecordsModel::setRecords(const FirmwareUpdateRecords &records)
{
    // Old records are disconnected first, so a record dropped from the list, even if still held
    // elsewhere, no longer refreshes a row here.
    for (const QSharedPointer<FirmwareUpdateRecord> &record : std::as_const(m_shared))
        disconnect(record.data(), nullptr, this, nullptr);
    // Holding the shared pointers keeps every record alive for as long as the base holds its raw
    // pointer.
    m_shared = records;
    QList<FirmwareUpdateRecord *> raw;
    for (const QSharedPointer<FirmwareUpdateRecord> &record : records) {
        raw.append(record.data());
        connect(record.data(), &FirmwareUpdateRecord::selectionStateChanged, this,
                &FirmwareUpdateRecordsModel::onRecSelChanged);
    }
    TableParamsModel<FirmwareUpdateRecord>::setRecords(raw);
}

FirmwareUpdateRecords FirmwareUpdateRecordsModel::selectedRecords() const
{
    FirmwareUpdateRecords selected;
    for (const QSharedPointer<FirmwareUpdateRecord> &record : m_shared) {
        if (record->selected())
            selected.append(record);
    }
    return selected;
}

void FirmwareUpdateRecordsModel::clearSelection()
{
    for (const QSharedPointer<FirmwareUpdateRecord> &record : std::as_const(m_shared))
        record->setSelected(false);
}

void FirmwareUpdateRecordsModel::selectAll()
{
    for (const QSharedPointer<FirmwareUpdateRecord> &record : std::as_const(m_shared))
        record->setSelected(true);
}

void FirmwareUpdateRecordsModel::selectAllUpgradable()
{
    for (const QSharedPointer<FirmwareUpdateRecord> &record : std::as_const(m_shared))
        record->setSelected(record->status() == FirmwareUpdateRecord::NewVersion);
}

void FirmwareUpdateRecordsModel::onRecSelChanged()
{
    // A sender not found in the model gives a row below zero and is ignored.
    const int row = recordRow(qobject_cast<FirmwareUpdateRecord *>(sender()));
    if (row < 0)
        return;
    rowChanged(row);
    Q_EMIT recordSelectionChanged();
}
