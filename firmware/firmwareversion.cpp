/*
 * Turns dotted version texts into integer parts and orders two such lists part by part.
 */
#include "firmware/firmwareversion.h"

#include <QStringList>

#include <algorithm>
#include <limits>

QList<int> parseVersion(const QString &text)
{
    QList<int> parts;
    // Empty pieces fail toInt and are dropped, so "1..2" gives [1, 2].
    const QStringList pieces = text.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    for (const QString &piece : pieces) {
        bool ok = false;
        const int value = piece.toInt(&ok, 10);
        if (ok)
            parts.append(value);
    }
    return parts;
}

int compareVersions(const QList<int> &a, const QList<int> &b)
{
    // The first differing part decides: [1, 2] against [1, 3, 5] answers 2 - 3 = -1.
    const qsizetype n = std::max(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const qint64 x = i < a.size() ? a.at(i) : 0;
        const qint64 y = i < b.size() ? b.at(i) : 0;
        if (x != y) {
            // The difference of two ints can leave the int range; keep its sign.
            return int(std::clamp<qint64>(x - y, std::numeric_limits<int>::min(),
                                          std::numeric_limits<int>::max()));
        }
    }
    return 0;
}
