#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

#include "confdiff/confdifference.h"
#include "xwmeas/xwerror.h"

// The outcome of comparing one module of side A with its counterpart on
// side B (another document, or the module itself).
struct ModuleComparison
{
    enum Status { Same, Different, OnlyInA, OnlyInB, Error };

    // The instance text ("Device3") on side A, or on side B for a module B alone has.
    QString instance;
    QString displayName;
    Status status = Same;
    ConfDifferences differences;
    XwError error;

    // "same", "different", "only-in-a", "only-in-b", "error".
    static QString statusId(Status status);
    // {"instance", "status", "differences": [...], "error": null | {type, code, message}}.
    QJsonObject toJson() const;
    // Same or Different from the differences found.
    void settle();
};

using ModuleComparisons = QList<ModuleComparison>;

namespace ModuleComparisonSummary {
// {"modules": [...]}.
QJsonObject toJson(const ModuleComparisons &comparisons);
bool anyError(const ModuleComparisons &comparisons);
bool allSame(const ModuleComparisons &comparisons);
}
