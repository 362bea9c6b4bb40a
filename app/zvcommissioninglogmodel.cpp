/*
 * Holds the log entries in file order and shows them in reverse order through pointers into its
 * own list. setEntries and setSerialFilter both end in rebuild. rebuild walks the list from its
 * end and keeps damaged entries and those whose serial matches the filter.
 */
#include "app/zvcommissioninglogmodel.h"

#include <QSet>

#include "app/zvcommissioninglogmodelparam.h"

ZvCommissioningLogModel::ZvCommissioningLogModel(QObject *parent)
    : TableParamsModel<ZvCommissioningLogEntry>(parent)
{
    using P = ZvCommissioningLogModelParam;
    // The order of this list is the column order of the table.
    for (P::Column column : {P::Time, P::Operation, P::Result, P::Serial, P::Type, P::Address, P::Firmware, P::Image,
                             P::Program, P::Details})
        addParameter(new P(column));
}

void ZvCommissioningLogModel::setEntries(const QList<ZvCommissioningLogEntry> &entries)
{
    m_entries = entries;
    rebuild();
}

void ZvCommissioningLogModel::setSerialFilter(const QString &serial)
{
    // An unchanged filter skips the rebuild and keeps the current rows.
    if (serial == m_serial)
        return;
    m_serial = serial;
    rebuild();
}

void ZvCommissioningLogModel::rebuild()
{
    // Pointers into m_entries, which stays untouched until the next rebuild.
    QList<ZvCommissioningLogEntry *> rows;
    // Entries a, b, c in file order become rows c, b, a.
    for (qsizetype i = m_entries.size() - 1; i >= 0; --i) {
        ZvCommissioningLogEntry &entry = m_entries[i];
        // A damaged entry has no serial to compare, so it passes any filter.
        if (m_serial.isEmpty() || entry.isDamaged() || entry.record.serial == m_serial)
            rows.append(&entry);
    }
    setRecords(rows);
}

QStringList ZvCommissioningLogModel::serials() const
{
    QSet<QString> seen;
    for (const ZvCommissioningLogEntry &entry : m_entries) {
        if (!entry.isDamaged() && !entry.record.serial.isEmpty())
            seen.insert(entry.record.serial);
    }
    // A QSet has no fixed order; sorting gives the combo box a stable order.
    QStringList sorted(seen.begin(), seen.end());
    sorted.sort();
    return sorted;
}

int ZvCommissioningLogModel::damagedCount() const
{
    return int(std::count_if(m_entries.cbegin(), m_entries.cend(),
                             [](const ZvCommissioningLogEntry &entry) { return entry.isDamaged(); }));
}
