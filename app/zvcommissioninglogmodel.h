#pragma once

#include <QList>
#include <QStringList>

#include "commlog/zvcommissioninglogentry.h"
#include "uikit/tableparamsmodel.h"

// The commissioning log as a table, newest line first (the reverse of the
// file's order), optionally only one module's lines. Damaged lines stay in
// the table whatever the filter: nobody can tell whose they were. GUI thread.
class ZvCommissioningLogModel : public TableParamsModel<ZvCommissioningLogEntry>
{
    Q_OBJECT
public:
    explicit ZvCommissioningLogModel(QObject *parent = nullptr);

    // The entries in file order, as the reader gives them.
    void setEntries(const QList<ZvCommissioningLogEntry> &entries);
    // Empty: every module.
    void setSerialFilter(const QString &serial);
    QString serialFilter() const { return m_serial; }

    // The serials of all records, sorted.
    QStringList serials() const;
    int damagedCount() const;
    // Every line read, whatever the filter.
    int entryCount() const { return int(m_entries.size()); }

private:
    void rebuild();

    QList<ZvCommissioningLogEntry> m_entries;
    QString m_serial;
};
