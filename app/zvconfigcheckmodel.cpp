/*
 * Turns the configuration check's problems into a flat four-column table for a view. It answers
 * display, tool tip, accessibility, icon and sort queries for each cell. setProblems replaces
 * everything under a model reset and gives each module a number by its first appearance, so the
 * module column sorts in the check's own module order rather than by name. rowOf finds a problem
 * again in a fresh list by its identity, and errorCount gives the number of errors for the
 * summary.
 */
#include "app/zvconfigcheckmodel.h"

#include <QApplication>
#include <QHash>
#include <QIcon>
#include <QStyle>

#include <algorithm>

ZvConfigCheckModel::ZvConfigCheckModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void ZvConfigCheckModel::setProblems(const ConfigCheckProblems &problems)
{
    beginResetModel();
    m_problems = problems;
    m_moduleOrder.clear();
    // Instances are numbered in order of first sight, one entry per row: instances A, B, A, C give
    // m_moduleOrder 0, 1, 0, 2.
    QHash<QString, int> order;
    for (const ConfigCheckProblem &problem : std::as_const(m_problems)) {
        auto it = order.find(problem.instance);
        if (it == order.end())
            it = order.insert(problem.instance, int(order.size()));
        m_moduleOrder.append(*it);
    }
    endResetModel();
}

// Compares kind, instance, place and target but not the message text, so the first matching row is
// returned even if the wording differs; with duplicates the earliest wins.
int ZvConfigCheckModel::rowOf(const ConfigCheckProblem &problem) const
{
    for (int row = 0; row < m_problems.size(); ++row) {
        const ConfigCheckProblem &p = m_problems.at(row);
        if (p.kind == problem.kind && p.instance == problem.instance && p.place == problem.place
            && p.target == problem.target)
            return row;
    }
    return -1;
}

int ZvConfigCheckModel::errorCount() const
{
    // Every problem that is not an error is counted as a warning by callers, so rows minus this
    // count gives the warnings.
    return int(std::count_if(m_problems.begin(), m_problems.end(),
                             [](const ConfigCheckProblem &p) { return p.isError(); }));
}

int ZvConfigCheckModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_problems.size());
}

int ZvConfigCheckModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString ZvConfigCheckModel::severityText(ConfigCheckProblem::Severity severity)
{
    return severity == ConfigCheckProblem::Error ? tr("Error") : tr("Warning");
}

QString ZvConfigCheckModel::placeText(const QStringList &place)
{
    return place.join(QStringLiteral(" › "));
}

QVariant ZvConfigCheckModel::data(const QModelIndex &index, int role) const
{
    // Rows past the end give an empty value instead of reading out of range, for example while a
    // view still holds an index from before a reset.
    if (!index.isValid() || index.row() >= m_problems.size())
        return QVariant();
    const ConfigCheckProblem &p = m_problems.at(index.row());
    switch (index.column()) {
    case SeverityColumn:
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
            return severityText(p.severity);
        if (role == Qt::DecorationRole) {
            // Errors use an application icon and warnings the style's standard warning icon.
            return p.isError() ? QIcon(QStringLiteral(":/hlicons/error.png"))
                               : QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
        }
        // Errors sort as 0 and warnings as 1, so ascending order puts all errors first.
        if (role == SortRole)
            return p.isError() ? 0 : 1;
        break;
    case ModuleColumn:
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
            return p.module;
        // The displayed module name can repeat across instances; the tool tip gives the instance
        // to tell them apart.
        if (role == Qt::ToolTipRole)
            return p.instance;
        // The sort key is the first-appearance number from setProblems, not the name, so modules
        // keep the check's order when sorted.
        if (role == SortRole)
            return m_moduleOrder.value(index.row());
        break;
    case PlaceColumn:
        // Place and message sort by their displayed text.
        if (role == Qt::DisplayRole || role == Qt::ToolTipRole || role == Qt::AccessibleTextRole
            || role == SortRole)
            return placeText(p.place);
        break;
    case MessageColumn:
        if (role == Qt::DisplayRole || role == Qt::ToolTipRole || role == Qt::AccessibleTextRole
            || role == SortRole)
            return p.message;
        break;
    default:
        break;
    }
    return QVariant();
}

QVariant ZvConfigCheckModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only horizontal display text is given; the vertical header is hidden by the window anyway.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case SeverityColumn:
        return tr("Severity");
    case ModuleColumn:
        return tr("Module");
    case PlaceColumn:
        return tr("Place");
    case MessageColumn:
        return tr("Problem");
    default:
        return QVariant();
    }
}
