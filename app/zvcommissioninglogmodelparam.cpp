/*
 * Supplies the header, cell text, tooltip and background of one log table column, chosen by
 * m_column. text builds a damaged entry from its line number, reason and raw text, and a record
 * from its fields with a few composed forms. toolTip and displayData build on text. Only the
 * Result column gets a background.
 */
#include "app/zvcommissioninglogmodelparam.h"

#include <QFileInfo>
#include <QLocale>

#include "uikit/tableviewsettings.h"

QString ZvCommissioningLogModelParam::name() const
{
    switch (m_column) {
    case Time:
        return tr("Time");
    case Operation:
        return tr("Operation");
    case Result:
        return tr("Result");
    case Serial:
        return tr("Serial");
    case Type:
        return tr("Type");
    case Address:
        return tr("Address");
    case Firmware:
        return tr("Firmware");
    case Image:
        return tr("Image");
    case Program:
        return tr("Program");
    case Details:
        return tr("Details");
    }
    // A column value outside the enumeration gets an empty header.
    return QString();
}

QString ZvCommissioningLogModelParam::operationText(const QString &operation)
{
    if (operation == ZvCommissioningRecord::write())
        return tr("Write");
    if (operation == ZvCommissioningRecord::read())
        return tr("Read");
    if (operation == ZvCommissioningRecord::reset())
        return tr("Reset");
    if (operation == ZvCommissioningRecord::bootMode())
        return tr("Boot mode");
    if (operation == ZvCommissioningRecord::firmwareUpdate())
        return tr("Firmware update");
    return operation; // written by a newer program
}

QString ZvCommissioningLogModelParam::text(const ZvCommissioningLogEntry &entry) const
{
    // A damaged entry fills only Time, Result and Details; its other columns stay blank.
    if (entry.isDamaged()) {
        switch (m_column) {
        case Time:
            return tr("Line %1").arg(entry.line);
        case Result:
            return tr("Damaged");
        case Details:
            return entry.reason + QStringLiteral(": ") + entry.text;
        default:
            return QString();
        }
    }
    const ZvCommissioningRecord &r = entry.record;
    switch (m_column) {
    case Time:
        // The stored time is shown in local time in a fixed, sortable format, whatever the
        // locale's date style.
        return QLocale::system().toString(r.time.toLocalTime(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    case Operation:
        return operationText(r.operation);
    case Result:
        return r.isOk() ? tr("OK") : tr("Error");
    case Serial:
        return r.serial;
    case Type:
        return r.type;
    case Address:
        return r.address;
    case Firmware:
        // A firmware update shows the version before and after, for example "1.2 → ?" when the
        // version after is not recorded.
        if (r.operation == ZvCommissioningRecord::firmwareUpdate())
            return QStringLiteral("%1 → %2").arg(r.firmwareVersion, r.firmwareVersionAfter.isEmpty()
                                                                         ? QStringLiteral("?")
                                                                         : r.firmwareVersionAfter);
        return r.firmwareVersion;
    case Image:
        // Size and CRC when the record has an image, otherwise blank.
        return r.hasImage() ? tr("%1 bytes, CRC %2").arg(r.imageSize).arg(r.imageCrc32Text()) : QString();
    case Program:
        // The program name, followed by the instance after a comma when one is set.
        return r.instance.isEmpty() ? r.program : QStringLiteral("%1, %2").arg(r.program, r.instance);
    case Details:
        // The error comes first, so a failed update shows why it failed rather than its file.
        if (r.error.isError())
            return QStringLiteral("%1 %2: %3").arg(r.error.type()).arg(r.error.code()).arg(r.error.text());
        if (!r.firmwareFile.isEmpty())
            return tr("File %1 (version %2)").arg(QFileInfo(r.firmwareFile).fileName(), r.firmwareFileVersion);
        return QString();
    }
    return QString();
}

QString ZvCommissioningLogModelParam::toolTip(ZvCommissioningLogEntry *entry) const
{
    if (entry->isDamaged())
        return text(*entry);
    switch (m_column) {
    case Time:
        return entry->record.time.toString(Qt::ISODateWithMs); // as the file has it, UTC
    case Details:
        // The cell shows only the file name; the tooltip gives the full path unless an error is
        // shown.
        return entry->record.firmwareFile.isEmpty() || entry->record.error.isError()
                   ? text(*entry)
                   : entry->record.firmwareFile;
    default:
        return text(*entry);
    }
}

QVariant ZvCommissioningLogModelParam::displayData(ZvCommissioningLogEntry *entry, int role) const
{
    if (role == Qt::DisplayRole)
        return text(*entry);
    // Roles other than display and background give no data; the background is set for the Result
    // column only.
    if (role != Qt::BackgroundRole || m_column != Result)
        return QVariant();
    // Damaged lines and failed operations get the error brush; successful ones get the good brush.
    return entry->isDamaged() || !entry->record.isOk() ? TableViewSettings::instance()->errorBrush()
                                                       : TableViewSettings::instance()->goodBrush();
    return QVariant();
}
