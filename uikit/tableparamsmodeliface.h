#pragma once

class QAbstractItemDelegate;
class QAbstractItemModel;
class QObject;

// What column parameters, views and model subclasses need from a parameter
// model without knowing its record type: change announcements, row
// insertion and removal, and each column's delegate and width.
class TableParamsModelIface
{
public:
    virtual ~TableParamsModelIface() = default;

    virtual void rowChanged(int row) = 0;
    virtual void cellsChanged(int row, int firstColumn, int lastColumn) = 0;
    virtual void rowsChanged(int firstRow, int lastRow) = 0;
    virtual void beginInsertParamRows(int first, int last) = 0;
    virtual void endInsertParamRows() = 0;
    virtual void beginRemoveParamRows(int first, int last) = 0;
    virtual void endRemoveParamRows() = 0;

    virtual int paramCount() const = 0;
    // A new delegate for the column owned by `parent`, or none.
    virtual QAbstractItemDelegate *paramDelegate(int column, QObject *parent) const = 0;
    virtual int paramWidth(int column) const = 0;

    virtual QAbstractItemModel *model() = 0;
};
