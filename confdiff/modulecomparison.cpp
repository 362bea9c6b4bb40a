/*
 * Turns comparison outcomes into their JSON report form and sums up a list of them. statusId()
 * gives each status its fixed id. toJson() nests each difference's own JSON and writes the error
 * as an object or as null. The summary helpers scan the whole list.
 */
#include "confdiff/modulecomparison.h"

#include <QJsonArray>

QString ModuleComparison::statusId(Status status)
{
    switch (status) {
    case Same:
        return QStringLiteral("same");
    case Different:
        return QStringLiteral("different");
    case OnlyInA:
        return QStringLiteral("only-in-a");
    case OnlyInB:
        return QStringLiteral("only-in-b");
    // Error falls through to the return after the switch, which also catches any value outside the
    // enum.
    case Error:
        break;
    }
    return QStringLiteral("error");
}

void ModuleComparison::settle()
{
    // Only yields Same or Different. Call it once the differences are filled in, and not on a
    // comparison meant to stay OnlyInA, OnlyInB or Error, because it would overwrite that status.
    status = differences.isEmpty() ? Same : Different;
}

QJsonObject ModuleComparison::toJson() const
{
    QJsonArray list;
    for (const ConfDifference &difference : differences)
        list.append(difference.toJson());
    QJsonValue errorValue = QJsonValue::Null;
    if (error.isError()) {
        errorValue = QJsonObject{{QStringLiteral("type"), error.type()},
                                 {QStringLiteral("code"), error.code()},
                                 {QStringLiteral("message"), error.text()}};
    }
    return QJsonObject{{QStringLiteral("instance"), instance},
                       {QStringLiteral("status"), statusId(status)},
                       {QStringLiteral("differences"), list},
                       {QStringLiteral("error"), errorValue}};
}

namespace ModuleComparisonSummary {

QJsonObject toJson(const ModuleComparisons &comparisons)
{
    QJsonArray modules;
    for (const ModuleComparison &comparison : comparisons)
        modules.append(comparison.toJson());
    return QJsonObject{{QStringLiteral("modules"), modules}};
}

// An empty list has no error.
bool anyError(const ModuleComparisons &comparisons)
{
    for (const ModuleComparison &comparison : comparisons) {
        if (comparison.status == ModuleComparison::Error)
            return true;
    }
    return false;
}

// An empty list counts as all same.
bool allSame(const ModuleComparisons &comparisons)
{
    for (const ModuleComparison &comparison : comparisons) {
        if (comparison.status != ModuleComparison::Same)
            return false;
    }
    return true;
}

} // namespace ModuleComparisonSummary
