#pragma once

#include <QList>
#include <QString>

// Version texts such as 1.4.2: the parts split at "." that are decimal
// integers, in order ("1.2b" gives 1).
QList<int> parseVersion(const QString &text);

// Negative, 0 or positive as a is older than, equal to or newer than b; a
// missing part counts as 0, so 1.2 equals 1.2.0.
int compareVersions(const QList<int> &a, const QList<int> &b);
