/*
 * Builds a record by plain splitting with no escaping: a colon inside a value always starts a new
 * piece, and every key and value is trimmed.
 */
#include "firmware/qferrooutrecord.h"

#include <QStringList>

QFerroOutRecord QFerroOutRecord::parse(const QString &line)
{
    QFerroOutRecord record;
    const QStringList pieces = line.trimmed().split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (pieces.size() < 2)
        return record;
    record.stage = pieces[0].trimmed();
    record.event = pieces[1].trimmed();
    for (qsizetype i = 2; i < pieces.size(); ++i) {
        const QStringList parts = pieces[i].split(QLatin1Char('='));
        if (parts.size() >= 2)
            record.params.insert(parts[0].trimmed(), parts[1].trimmed());
    }
    return record;
}
