#pragma once

#include <QAbstractTableModel>

#include "confcheck/configcheckproblem.h"

// The problems of the configuration check as a table: severity (icon and
// text), module, place and message. Each column has a sort key under
// SortRole; the rows come in the check's order (module by module).
class ZvConfigCheckModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { SeverityColumn, ModuleColumn, PlaceColumn, MessageColumn, ColumnCount };
    static constexpr int SortRole = Qt::UserRole + 1;

    explicit ZvConfigCheckModel(QObject *parent = nullptr);

    void setProblems(const ConfigCheckProblems &problems);
    const ConfigCheckProblems &problems() const { return m_problems; }
    ConfigCheckProblem problem(int row) const { return m_problems.value(row); }
    // The row of the problem that is the same as `problem` (kind, module and
    // place), or -1.
    int rowOf(const ConfigCheckProblem &problem) const;
    int errorCount() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    static QString severityText(ConfigCheckProblem::Severity severity);
    static QString placeText(const QStringList &place);

private:
    ConfigCheckProblems m_problems;
    // The order of each module's first problem: sorting by module keeps
    // the document's module order.
    QList<int> m_moduleOrder;
};
