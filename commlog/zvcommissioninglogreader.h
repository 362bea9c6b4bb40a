#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QString>

#include "commlog/zvcommissioninglogentry.h"
#include "xwmeas/xwerror.h"

class QIODevice;

// Reads the commissioning log back, in file order (oldest first). Damaged
// lines, a torn last line included, come back as damaged entries and never
// stop the reading; empty lines are skipped. The filters apply to records;
// damaged lines are always returned, since nobody can tell whose they were.
class ZvCommissioningLogReader
{
    Q_DECLARE_TR_FUNCTIONS(ZvCommissioningLogReader)

public:
    struct Filter
    {
        // Only this module (exact serial); empty: every module.
        QString serial;
        // Only records at or after this time; invalid: from the start.
        QDateTime since;

        bool accepts(const ZvCommissioningRecord &record) const;
    };

    // Lines longer than this are damaged (a record is a few hundred bytes);
    // the reader never holds more than one such line.
    static constexpr qint64 MaxLineLength = 64 * 1024;
    // How much of a damaged line an entry keeps.
    static constexpr int DamagedTextLength = 200;

    // A log that does not exist yet is empty, not an error.
    static QList<ZvCommissioningLogEntry> read(const QString &path, const Filter &filter, XwError &err);
    static QList<ZvCommissioningLogEntry> read(QIODevice &device, const Filter &filter);

    // One line (without its newline) as an entry numbered `line`.
    static ZvCommissioningLogEntry parseLine(const QByteArray &bytes, int line);

    // A --since argument: a date (midnight UTC of that day) or an ISO 8601
    // date and time (UTC unless it carries an offset). Invalid when neither.
    static QDateTime parseSince(const QString &text);
};
