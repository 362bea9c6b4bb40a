#pragma once

#include <QHash>
#include <QString>

// One line of the boot utility's machine-readable output:
//   STAGE:EVENT[:KEY=VALUE]...
// Pieces are split at ":" with empty ones dropped; a line of fewer than two
// pieces is no record (empty stage and event). Every further piece that has
// an "=" gives a parameter (the part after a second "=" is dropped); a later
// key replaces an earlier one.
class QFerroOutRecord
{
public:
    QString stage;
    QString event;
    QHash<QString, QString> params;

    static QFerroOutRecord parse(const QString &line);

    bool isRecord() const { return !stage.isEmpty(); }
};
