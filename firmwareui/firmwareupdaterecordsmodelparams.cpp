/*
 * Supplies the columns of the firmware update table, each mapping a record to its header, text,
 * editability and colours. The mark column and the status column share one colour scheme taken
 * from the record's status, with a text colour picked for contrast on it. The remaining columns
 * derive from a common read-only base that returns the same text for display and tooltip.
 */
#include "firmwareui/firmwareupdaterecordsmodelparams.h"

#include <QBrush>

#include "hlconfig/hlconfigdevice.h"
#include "uikit/tableviewsettings.h"
#include "uikit/zvtextcontrast.h"


QString FirmwareUpdateRecordsModelParamSelected::name() const
{
    return QCoreApplication::translate("FirmwareUpdateRecordsModel", "Sel");
}

bool FirmwareUpdateRecordsModelParamSelected::value(FirmwareUpdateRecord *record) const
{
    return record->selected();
}

bool FirmwareUpdateRecordsModelParamSelected::setValue(FirmwareUpdateRecord *record, bool value)
{
    // Always reports success, so every edit reaching here is taken as applied.
    record->setSelected(value);
    return true;
}

bool FirmwareUpdateRecordsModelParamSelected::isReadOnly(FirmwareUpdateRecord *record) const
{
    // Without a firmware file there is nothing to install, so the mark cannot be edited on that
    // row.
    return record->status() == FirmwareUpdateRecord::NoFile;
}

QVariant FirmwareUpdateRecordsModelParamSelected::statusBackground(const FirmwareUpdateRecord *record)
{
    switch (record->status()) {
    case FirmwareUpdateRecord::NoFile:
        return TableViewSettings::instance()->disabledBrush();
    case FirmwareUpdateRecord::NewVersion:
        return TableViewSettings::instance()->goodBrush();
    // Any other status returns an invalid variant, which leaves the view's default background.
    default:
        return QVariant();
    }
}

QVariant FirmwareUpdateRecordsModelParamSelected::statusForeground(const FirmwareUpdateRecord *record)
{
    const QVariant background = statusBackground(record);
    // When no status brush applies, the foreground is left empty too, so the default text colour
    // stays on the default background.
    if (!background.canConvert<QBrush>())
        return QVariant();
    // The text colour is chosen from the brush colour so it stays readable on both the disabled
    // and the good background.
    return QBrush(ZvTextContrast::textOn(background.value<QBrush>().color()));
}

QVariant FirmwareUpdateRecordsModelParamSelected::displayData(FirmwareUpdateRecord *record, int role) const
{
    if (role == Qt::BackgroundRole)
        return statusBackground(record);
    if (role == Qt::ForegroundRole)
        return statusForeground(record);
    // Roles other than the two colours, such as the check state, come from the boolean base
    // column.
    return TableParameterBool<FirmwareUpdateRecord *>::displayData(record, role);
}

QVariant FirmwareUpdateRecordsModelParam::displayData(FirmwareUpdateRecord *record, int role) const
{
    // The tooltip repeats the text so that a value elided in a narrow column can still be read in
    // full.
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return text(record);
    return QVariant();
}

QString FirmwareUpdateRecordsModelParamUpdateStatus::name() const
{
    return QCoreApplication::translate("FirmwareUpdateRecordsModel", "Update availability");
}

QString FirmwareUpdateRecordsModelParamUpdateStatus::statusText(int status)
{
    switch (status) {
    case FirmwareUpdateRecord::NoFile:
        return QCoreApplication::translate("FirmwareUpdateRecordsModel", "No firmware file");
    case FirmwareUpdateRecord::NoUpdate:
        return QCoreApplication::translate("FirmwareUpdateRecordsModel", "No update available");
    // Covers NewVersion and any status value not listed above.
    default:
        return QCoreApplication::translate("FirmwareUpdateRecordsModel", "New version available");
    }
}

QVariant FirmwareUpdateRecordsModelParamUpdateStatus::displayData(FirmwareUpdateRecord *record, int role) const
{
    // Uses the mark column's colours so the status cell and the mark cell of a row always match.
    if (role == Qt::BackgroundRole)
        return FirmwareUpdateRecordsModelParamSelected::statusBackground(record);
    if (role == Qt::ForegroundRole)
        return FirmwareUpdateRecordsModelParamSelected::statusForeground(record);
    return FirmwareUpdateRecordsModelParam::displayData(record, role);
}

QString FirmwareUpdateRecordsModelParamUpdateStatus::text(const FirmwareUpdateRecord *record) const
{
    return statusText(record->status());
}

QString FirmwareUpdateRecordsModelParamModule::name() const
{
    return QCoreApplication::translate("FirmwareUpdateRecordsModel", "Module");
}

QString FirmwareUpdateRecordsModelParamModule::text(const FirmwareUpdateRecord *record) const
{
    // A record without a config device shows an empty module name.
    return record->configDevice() ? record->configDevice()->displayName() : QString();
}

QString FirmwareUpdateRecordsModelParamCurVersion::name() const
{
    return QCoreApplication::translate("FirmwareUpdateRecordsModel", "Current version");
}

QString FirmwareUpdateRecordsModelParamCurVersion::text(const FirmwareUpdateRecord *record) const
{
    return record->moduleVersion();
}

QString FirmwareUpdateRecordsModelParamAvVersion::name() const
{
    return QCoreApplication::translate("FirmwareUpdateRecordsModel", "Available version");
}

QString FirmwareUpdateRecordsModelParamAvVersion::text(const FirmwareUpdateRecord *record) const
{
    // A record without a file shows no available version rather than whatever its firmware info
    // holds.
    return record->status() == FirmwareUpdateRecord::NoFile ? QString() : record->fwInfo().versionText;
}
