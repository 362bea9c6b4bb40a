/*
 * Turns the log's bytes back into entries. read(path) opens the file and hands it to read(device),
 * which splits the stream into numbered lines in bounded pieces and passes each non-blank line to
 * parseLine. parseLine yields either a record entry or a damaged one that carries cut text and a
 * reason. Filter::accepts is consulted only for records, so damaged entries always pass.
 * parseSince turns a command-line time into the UTC QDateTime that Filter::since is compared
 * against.
 */
#include "commlog/zvcommissioninglogreader.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>

#include "commlog/zvcommissioninglog.h"

// Both tests must pass. An empty serial or an invalid since turns its test off, and the time test
// keeps records exactly at since.
bool ZvCommissioningLogReader::Filter::accepts(const ZvCommissioningRecord &record) const
{
    if (!serial.isEmpty() && record.serial != serial)
        return false;
    return !since.isValid() || record.time >= since;
}

ZvCommissioningLogEntry ZvCommissioningLogReader::parseLine(const QByteArray &bytes, int line)
{
    ZvCommissioningLogEntry entry;
    entry.line = line;
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &parseError);
    // A syntax error and a top-level array or scalar both count as "not a JSON object"; only a
    // real object goes on to fromJson.
    if (parseError.error != QJsonParseError::NoError || !doc.isObject())
        entry.reason = tr("not a JSON object");
    else if (!ZvCommissioningRecord::fromJson(doc.object(), entry.record))
        entry.reason = tr("not a commissioning record");
    if (entry.reason.isEmpty()) {
        entry.json = doc.object();
        return entry;
    }
    entry.damaged = true;
    // The cut is counted in bytes. A 300-byte damaged line keeps its first 200 bytes plus an
    // ellipsis, while a 150-byte one is kept whole with no ellipsis.
    entry.text = QString::fromUtf8(bytes.left(DamagedTextLength));
    if (bytes.size() > DamagedTextLength)
        entry.text += QStringLiteral("…");
    return entry;
}

QList<ZvCommissioningLogEntry> ZvCommissioningLogReader::read(QIODevice &device, const Filter &filter)
{
    QList<ZvCommissioningLogEntry> entries;
    int number = 0;
    QByteArray line;
    bool tooLong = false;
    while (!device.atEnd()) {
        // In pieces, so that one endless line cannot take all memory.
        const QByteArray piece = device.readLine(MaxLineLength + 1);
        if (piece.isEmpty())
            break;
        const bool complete = piece.endsWith('\n');
        if (!tooLong) {
            line += piece;
            // Pieces of one line keep accumulating. Once the line passes MaxLineLength plus its
            // newline, it is cut to DamagedTextLength + 1 bytes, and later pieces of it are
            // dropped until its newline. A line of exactly MaxLineLength bytes plus '\n' is still
            // read normally.
            if (line.size() > MaxLineLength + 1) {
                tooLong = true;
                line.truncate(DamagedTextLength + 1);
            }
        }
        // A piece without a newline waits for more, unless the device has ended: a torn last line
        // with no newline is still handled as a line.
        if (!complete && !device.atEnd())
            continue;
        ++number;
        if (line.endsWith('\n'))
            line.chop(1);
        if (tooLong) {
            ZvCommissioningLogEntry entry;
            entry.line = number;
            entry.damaged = true;
            entry.text = QString::fromUtf8(line.left(DamagedTextLength)) + QStringLiteral("…");
            entry.reason = tr("line longer than %1 bytes").arg(MaxLineLength);
            entries.append(entry);
        } else if (!line.trimmed().isEmpty()) {
            ZvCommissioningLogEntry entry = parseLine(line, number);
            // Damaged entries skip the filter, since they have no record to test.
            if (entry.isDamaged() || filter.accepts(entry.record))
                entries.append(entry);
        }
        line.clear();
        tooLong = false;
    }
    return entries;
}

QList<ZvCommissioningLogEntry> ZvCommissioningLogReader::read(const QString &path, const Filter &filter,
                                                               XwError &err)
{
    if (err.isError())
        return {};
    QFile file(path);
    // A missing file yields an empty list and leaves err untouched.
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly)) {
        err = ZvCommissioningLog::error(ZvCommissioningLog::CannotRead, path, file.errorString());
        return {};
    }
    QList<ZvCommissioningLogEntry> entries = read(file, filter);
    // A read error part way through still returns the entries read so far, along with the error.
    if (file.error() != QFileDevice::NoError)
        err = ZvCommissioningLog::error(ZvCommissioningLog::CannotRead, path, file.errorString());
    return entries;
}

QDateTime ZvCommissioningLogReader::parseSince(const QString &text)
{
    const QDate date = QDate::fromString(text, Qt::ISODate);
    // The length check keeps the date branch to the plain ten-character YYYY-MM-DD form; any other
    // text goes on to the date-time parse.
    if (date.isValid() && text.size() == 10)
        return QDateTime(date, QTime(0, 0), Qt::UTC);
    QDateTime time = QDateTime::fromString(text, Qt::ISODateWithMs);
    // Requiring a 'T' rejects date-only forms that the date-time parse would accept.
    if (!time.isValid() || !text.contains(QLatin1Char('T')))
        return QDateTime();
    // Without an offset the text means UTC, like the log's own times.
    if (time.timeSpec() == Qt::LocalTime)
        time.setTimeSpec(Qt::UTC);
    return time.toUTC();
}
