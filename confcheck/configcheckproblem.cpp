/*
 * Turns check problems into JSON for scripts. Each problem becomes one object keyed by fixed ids,
 * and a list of problems is wrapped under "problems".
 */
#include "confcheck/configcheckproblem.h"

#include <QJsonArray>

#include <algorithm>

QString ConfigCheckProblem::severityId(Severity severity)
{
    // Any severity other than Error reads as "warning".
    return severity == Error ? QStringLiteral("error") : QStringLiteral("warning");
}

QJsonObject ConfigCheckProblem::toJson() const
{
    return {{QStringLiteral("severity"), severityId(severity)},
            {QStringLiteral("kind"), kind},
            {QStringLiteral("instance"), instance},
            {QStringLiteral("module"), module},
            {QStringLiteral("place"), QJsonArray::fromStringList(place)},
            {QStringLiteral("message"), message}};
}

QJsonObject ConfigCheckProblem::toJson(const QList<ConfigCheckProblem> &problems)
{
    QJsonArray list;
    for (const ConfigCheckProblem &problem : problems)
        list.append(problem.toJson());
    return {{QStringLiteral("problems"), list}};
}

bool ConfigCheckProblem::hasErrors(const QList<ConfigCheckProblem> &problems)
{
    // True as soon as one problem is an error, so an empty list gives false.
    return std::any_of(problems.begin(), problems.end(), [](const ConfigCheckProblem &p) { return p.isError(); });
}
