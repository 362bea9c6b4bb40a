/*
 * A flat table model over a list of record pointers with one column per owned parameter.
 * Item-model calls are forwarded to TableParamsModelHelper, change announcements go out through
 * TableParamsModelBase, and the interface methods give views each column's delegate and width.
 * Each change to m_records made here is wrapped in the matching begin/end call, so attached views
 * stay in step with the list.
 */
#pragma once

#include "uikit/tableparamsmodelbase.h"
#include "uikit/tableparamsmodelhelper.h"

// A table model over records of type T (not owned) and column parameters
// (owned, added in column order by the subclass's constructor).
template<class T>
class TableParamsModel : public TableParamsModelBase, public TableParamsModelHelper<T>
{
public:
    explicit TableParamsModel(QObject *parent = nullptr)
        : TableParamsModelBase(parent)
    {
    }

    void setRecords(const QList<T *> &records)
    {
        beginResetModel();
        this->m_records = records;
        endResetModel();
    }

    void insertRecord(int row, T *record)
    {
        // An out-of-range row is clamped rather than refused: with 4 records, row 9 becomes 4 and
        // appends, row -3 becomes 0 and inserts at the top.
        row = qBound(0, row, int(this->m_records.size()));
        beginInsertRows(QModelIndex(), row, row);
        this->m_records.insert(row, record);
        endInsertRows();
    }

    void appendRecord(T *record) { insertRecord(int(this->m_records.size()), record); }

    void removeRecord(int row)
    {
        // An out-of-range row is ignored and no signal is sent.
        if (row < 0 || row >= this->m_records.size())
            return;
        beginRemoveRows(QModelIndex(), row, row);
        this->m_records.removeAt(row);
        endRemoveRows();
    }

    void recordChanged(T *record)
    {
        // A record not in the list gives -1, and nothing is announced.
        const int row = this->recordRow(record);
        if (row >= 0)
            rowChanged(row);
    }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        // Only the invisible root has rows and columns, which keeps the model a flat table.
        return parent.isValid() ? 0 : this->paramsRowCount();
    }
    int columnCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : this->paramsColumnCount();
    }
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override
    {
        return this->paramsData(index, role);
    }
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override
    {
        // Passing *this lets the helper announce the changed row or cell through the base's
        // signals once the parameter accepts the edit.
        return this->paramsSetData(index, value, role, *this);
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override
    {
        return this->paramsHeaderData(section, orientation, role);
    }
    Qt::ItemFlags flags(const QModelIndex &index) const override { return this->paramsFlags(index); }

    int paramCount() const override { return this->paramsColumnCount(); }
    QAbstractItemDelegate *paramDelegate(int column, QObject *parent) const override
    {
        const auto *param = this->parameter(column);
        return param ? param->createDelegate(parent) : nullptr;
    }
    int paramWidth(int column) const override
    {
        const auto *param = this->parameter(column);
        return param ? param->width() : 0;
    }
};
