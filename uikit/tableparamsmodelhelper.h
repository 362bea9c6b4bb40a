/*
 * Holds the parameters, deleted with the helper, and the record pointers, which are not deleted,
 * and maps a model index to one parameter call: the column picks the parameter and the row picks
 * the record. An index outside either list gives empty data, no flags or a refused write. An
 * accepted write is announced through the interface passed to paramsSetData, as a whole row or a
 * single cell depending on the parameter.
 */
#pragma once

#include <QList>
#include <QModelIndex>
#include <QVariant>
#include <QtAlgorithms>

#include "uikit/tableparameter.h"
#include "uikit/tableparamsmodeliface.h"

// The columns (owned) and rows (records, not owned) of a parameter table and
// the item-model operations over them; a concrete table model forwards to it.
template<class T>
class TableParamsModelHelper
{
public:
    using Record = T *;
    using Param = TableParameter<T *>;

    TableParamsModelHelper() = default;
    // Copying is deleted because two helpers would then delete the same parameters.
    TableParamsModelHelper(const TableParamsModelHelper &) = delete;
    TableParamsModelHelper &operator=(const TableParamsModelHelper &) = delete;
    virtual ~TableParamsModelHelper() { qDeleteAll(m_params); }

    void addParameter(Param *param) { m_params.append(param); }
    // QList::value gives a null pointer for a column outside the list instead of failing.
    Param *parameter(int column) const { return m_params.value(column); }
    const QList<Param *> &parameters() const { return m_params; }

    const QList<T *> &records() const { return m_records; }
    T *record(int row) const { return m_records.value(row); }
    // Gives -1 for a record not in the list, and the first row when a record is listed twice.
    int recordRow(T *record) const { return int(m_records.indexOf(record)); }

    int paramsRowCount() const { return int(m_records.size()); }
    int paramsColumnCount() const { return int(m_params.size()); }

    QVariant paramsData(const QModelIndex &index, int role) const
    {
        if (!isInside(index))
            return QVariant();
        return m_params.at(index.column())->data(m_records.at(index.row()), role);
    }

    bool paramsSetData(const QModelIndex &index, const QVariant &value, int role, TableParamsModelIface &iface)
    {
        if (!isInside(index))
            return false;
        Param *param = m_params.at(index.column());
        const bool accepted = param->setData(m_records.at(index.row()), value, role);
        if (accepted) {
            // changesRow takes precedence over changesCell; a parameter that answers neither sends
            // no dataChanged for its edit.
            if (param->changesRow())
                iface.rowChanged(index.row());
            else if (param->changesCell())
                iface.cellsChanged(index.row(), index.column(), index.column());
        }
        return accepted;
    }

    QVariant paramsHeaderData(int section, Qt::Orientation orientation, int role) const
    {
        if (orientation != Qt::Horizontal || section < 0 || section >= m_params.size())
            return QVariant();
        if (role == Qt::DisplayRole)
            return m_params.at(section)->name();
        if (role == Qt::ToolTipRole)
            return m_params.at(section)->headerToolTip();
        return QVariant();
    }

    Qt::ItemFlags paramsFlags(const QModelIndex &index) const
    {
        if (!isInside(index))
            return Qt::NoItemFlags;
        return m_params.at(index.column())->flags(m_records.at(index.row()));
    }

protected:
    QList<T *> m_records;

private:
    bool isInside(const QModelIndex &index) const
    {
        // isValid already requires a non-negative row and column, so only the upper bounds are
        // checked here.
        return index.isValid() && index.row() < m_records.size() && index.column() < m_params.size();
    }

    QList<Param *> m_params;
};
