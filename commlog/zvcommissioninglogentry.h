#pragma once

#include <QJsonObject>
#include <QString>

#include "commlog/zvcommissioningrecord.h"

// One line of the log as read back: a record, or a damaged line (one that
// is not a record: torn by a crash, cut short, edited by hand), which is
// shown as such rather than dropped.
class ZvCommissioningLogEntry
{
public:
    bool isDamaged() const { return damaged; }

    // 1-based line number in the file.
    int line = 0;
    bool damaged = false;
    // A record: the record and the object as it stood in the file (with
    // members this program does not know).
    ZvCommissioningRecord record;
    QJsonObject json;
    // A damaged line: its text, cut to a readable length, and why it is not
    // a record.
    QString text;
    QString reason;
};
