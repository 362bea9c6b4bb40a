#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

// One difference between two module configurations, in the words a user
// knows from the editors: where it is (module item by item), which setting,
// its value on either side and the unit. An empty side means the item is
// not there at all (added or removed).
struct ConfDifference
{
    QStringList where;
    QString field;
    QString a;
    QString b;
    QString unit;

    // "Channel 2 › Velocity › Alert setpoint › upper level: 7.1 → 7.5 mm/s".
    QString displayText() const;
    // The place alone, "Channel 2 › Velocity › Alert setpoint" (may be empty).
    QString placeText() const;
    // A side's value with its unit, "—" for an absent item.
    QString valueText(const QString &value) const;
    QJsonObject toJson() const;

    bool operator==(const ConfDifference &other) const = default;
};

using ConfDifferences = QList<ConfDifference>;
